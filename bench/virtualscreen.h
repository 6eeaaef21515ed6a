#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// An X server of its own, without a window manager, for the figures on the xcb platform.
class VirtualScreen
{
public:
    VirtualScreen();
    ~VirtualScreen();
    bool started() const { return display.size() > 1; }
    QString name() const { return display; }
    // The environment of a program shown on this server.
    QProcessEnvironment environment() const;

private:
    QProcess server;
    QString display;
};
