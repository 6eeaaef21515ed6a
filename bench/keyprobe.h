#pragma once

#include <QString>

#include <optional>
#include <vector>

// A key typed from outside, as the user types it: XTest presses the key on the X server, and
// the time runs until the server reports the first change of the window's pixels (XDamage).
class KeyProbe
{
public:
    // Connects to display and watches window (an X window id).
    KeyProbe(const QString &display, unsigned window);
    ~KeyProbe();
    bool isReady() const { return ready; }

    // Presses and releases the key with this keysym; the seconds until the window was redrawn,
    // or nothing when it was not within two seconds.
    std::optional<double> type(unsigned keysym);
    // Waits until the window changes, for at most this long; whether it did.
    bool waitForChange(int milliseconds) { return waitForDamage(milliseconds); }

private:
    unsigned keycodeOf(unsigned keysym);
    bool waitForDamage(int milliseconds);

    struct xcb_connection_t *connection = nullptr;
    unsigned window = 0;
    unsigned damage = 0;
    int damageEvent = 0;
    bool ready = false;
};
