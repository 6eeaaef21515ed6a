/*
 * Turns the web engine's sandbox off through an environment variable when the process runs as
 * root.
 */
#include "websandbox.h"

#include <cstdio>

#include <unistd.h>

namespace WebSandbox {

bool mustTurnOff(uid_t effectiveUid, const QProcessEnvironment &environment)
{
    // Only the variable's presence counts: any value already set, even "0", is left as it is.
    return effectiveUid == 0 && !environment.contains(QLatin1StringView(switchName));
}

void applyForThisProcess()
{
    if (!mustTurnOff(geteuid(), QProcessEnvironment::systemEnvironment()))
        return;
    qputenv(switchName, "1");
    std::fputs("quillora: eseguito come root, l'anteprima usa il motore web senza sandbox\n", stderr);
}

} // namespace WebSandbox
