#pragma once

#include <QString>

#include <optional>

class QWidget;
class WebView;

// Loads the web engine's module (webengine/) at the first page a preview shows, and makes its
// views. The module is looked for in lib/quillora beside the executable's folder and above it,
// as installed and as built.
class WebEngineModule
{
public:
    // A view owned by parent; none, with problem set, when the engine cannot start here.
    static WebView *createView(QWidget *parent, QString &problem);

    // Why no page can be shown on this machine, in Italian; nothing when one can. Asked before
    // the first page, since the web engine ends the program when its helper is missing.
    static std::optional<QString> engineProblem();

    // What the user is told when no page can be shown, for the reason given.
    static QString unavailableMessage(const QString &reason);

    static constexpr char fileName[] = "libquillora_webengine.so";
};
