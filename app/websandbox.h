#pragma once

#include <QProcessEnvironment>

#include <sys/types.h>

// The web engine refuses to start its sandbox as root, and without it the preview would end
// the program. As root it runs only without the sandbox; for anyone else it stays on.
namespace WebSandbox {

inline constexpr char switchName[] = "QTWEBENGINE_DISABLE_SANDBOX";

// Whether the program must turn the sandbox off before the application exists: only for root
// (effective uid 0), and only when the environment does not say already.
bool mustTurnOff(uid_t effectiveUid, const QProcessEnvironment &environment);

// Turns the sandbox off when mustTurnOff() says so, noting it in one line on standard error.
void applyForThisProcess();

} // namespace WebSandbox
