/*
 * Types a key into another program's X window through XTest and times how soon the server reports
 * damage there. The constructor connects, subscribes to the window's damage, gives it the focus
 * and sets ready as its last step, so an early return leaves the probe not ready. type() finds the
 * keycode, drains old damage, sends press and release, then lets waitForDamage() stop the clock.
 */
#include "keyprobe.h"

#include "benchsupport.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <cstdlib>

KeyProbe::KeyProbe(const QString &display, unsigned watched) : window(watched)
{
    connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection))
        return;
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!extension || !extension->present)
        return;
    // The server assigns extension event numbers at run time, so the code is an offset from
    // first_event.
    damageEvent = extension->first_event + XCB_DAMAGE_NOTIFY;
    free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    damage = xcb_generate_id(connection);
    // At this level a report comes only when the damage goes from empty to non-empty; it then
    // stays silent until subtracted.
    xcb_damage_create(connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    // Without a window manager nothing gives the window the keyboard: the probe does.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(connection);
    waitForDamage(200);
    ready = true;
}

KeyProbe::~KeyProbe()
{
    if (connection)
        xcb_disconnect(connection);
}

unsigned KeyProbe::keycodeOf(unsigned keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr);
    if (!mapping)
        return 0;
    const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    unsigned found = 0;
    // The keysyms lie flat, one row per keycode: with 7 per row and min_keycode 8, index 15 is row
    // 2, keycode 10. Zero is no valid keycode, so it can mean not found.
    for (int i = 0; i < count && !found; ++i)
        for (int j = 0; j < mapping->keysyms_per_keycode; ++j)
            if (symbols[i * mapping->keysyms_per_keycode + j] == keysym) {
                found = unsigned(setup->min_keycode + i);
                break;
            }
    free(mapping);
    return found;
}

bool KeyProbe::waitForDamage(int milliseconds)
{
    const auto start = Bench::Clock::now();
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            // The top bit only marks events sent by another client, so it is masked off.
            const bool damaged = (event->response_type & 0x7f) == damageEvent;
            free(event);
            if (damaged) {
                // Re-armed, so that the next change reports again.
                xcb_damage_subtract(connection, damage, XCB_NONE, XCB_NONE);
                xcb_flush(connection);
                return true;
            }
        }
        // Worked out afresh each round, so unrelated events don't stretch the limit: 350 ms into
        // 2000 leaves 1650.
        const int left = milliseconds - int(Bench::secondsSince(start) * 1000);
        if (left <= 0)
            return false;
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&descriptor, 1, left);
    }
}

std::optional<double> KeyProbe::type(unsigned keysym)
{
    const unsigned keycode = keycodeOf(keysym);
    if (!ready || !keycode)
        return std::nullopt;
    // With a limit of 0 this never blocks; it eats queued reports, which would otherwise end the
    // timing at once.
    while (waitForDamage(0)) {
    }
    const auto start = Bench::Clock::now();
    xcb_test_fake_input(connection, XCB_KEY_PRESS, uint8_t(keycode), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection, XCB_KEY_RELEASE, uint8_t(keycode), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection);
    if (!waitForDamage(2000))
        return std::nullopt;
    return Bench::secondsSince(start);
}
