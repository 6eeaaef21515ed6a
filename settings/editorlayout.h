#pragma once

#include "editoroptions.h"

#include <QObject>
#include <QString>

#include <optional>

// The editors' layout choices for the whole run, read from their file when it is made. A new
// choice is stored before it is taken: one that cannot be stored is not taken either.
class EditorLayout : public QObject
{
    Q_OBJECT
public:
    explicit EditorLayout(QObject *parent = nullptr);

    const EditorOptions &options() const { return current; }
    // Stores wanted, then takes it and tells changed(). When it cannot be stored, nothing
    // changes and the reason comes back, in Italian.
    std::optional<QString> choose(const EditorOptions &wanted);

Q_SIGNALS:
    void changed(const EditorOptions &options);

private:
    EditorOptions current;
};
