#pragma once

#include "snippettarget.h"

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// "Editor di commenti" (Form6): "OK" inserts the text of the box as an HTML comment at the
// caret of the editor of the selected tab. Hidden, never destroyed, when it closes, so the
// text stays until "Reset" empties the box.
class CommentEditorDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit CommentEditorDialog(SnippetTargetLookup selectedTabEditor, QWidget *parent = nullptr);

    // The text as it stands in the box, line breaks as CR LF.
    QString commentText() const;
    // What "OK" inserts: "<!--", the text, "-->".
    QString block() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void insertBlock();

    SnippetTargetLookup selectedTabEditor;
    QPlainTextEdit *Text1;
};
