// The module's one entry point, looked up by name by WebEngineModule.

#include "engineview.h"
#include "localpagescheme.h"

extern "C" Q_DECL_EXPORT WebView *quilloraCreateWebView(QWidget *parent)
{
    // The web engine takes new schemes only before its first page exists.
    static const bool registered = [] {
        LocalPageScheme::registerScheme();
        return true;
    }();
    Q_UNUSED(registered);
    return new EngineView(parent);
}
