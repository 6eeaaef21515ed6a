#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>

// The single-purpose runs of the benchmark program, each in a fresh process: it prints
// "ready" when its figure is reached, then words "name=value".
namespace Probes {

inline constexpr QLatin1StringView memoryLarge{"memory-large"};
inline constexpr QLatin1StringView memoryFourteen{"memory-fourteen"};
inline constexpr QLatin1StringView openToIdle{"open-to-idle"};
// Shows the main window on the xcb platform, prints its window id and process id as
// "window=... pid=..." after "ready", and waits to be told on its standard input to open the
// page ("open", answered "drawn" once its first screen is painted) or to put the caret at its
// "start", "middle" or "end" (answered "placed"), and to be typed into from outside; it runs
// until it is ended.
inline constexpr QLatin1StringView servePage{"serve-page"};

// Opens a page with the editor's comfort (auto-indent, wrap, folding) on or off and waits until
// the process is idle; prints "idle=... firstscreen=... reached=... wrapped=..." after "ready".
// In comfortfigures.cpp.
inline constexpr QLatin1StringView openToIdleComfort{"open-to-idle-comfort"};
int openToIdleComfortProbe(int &argc, char **argv, const QString &path, bool on);

// Runs the probe named by "--probe=NAME" in argv, if there is one; returns its exit code.
std::optional<int> runIfAsked(int &argc, char **argv);

} // namespace Probes
