#pragma once

#include "listmarkup.h"
#include "snippettarget.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QRadioButton;

// "Editor di liste": an ordered or unordered list of one to twelve items, written at the caret
// of the editor the lookup names when "OK" is pressed.
//
// The dialog deletes itself when it closes ("OK", "Annulla" or Escape), so every opening
// starts afresh: create it with new and a parent for each opening and call exec(); the
// pointer is dangling once exec() returns. Never create it on the stack.
class ListEditor : public QDialog
{
    Q_OBJECT
public:
    static constexpr int maxItems = 12;

    ListEditor(SnippetTargetLookup selectedTabEditor, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addItem();
    void removeItem();
    void accept() override;
    ListOptions options() const;

    SnippetTargetLookup selectedTabEditor;
    int itemCount = 1;   // the visible boxes are Text1[0] .. Text1[itemCount - 1]
    QLineEdit *Text2;
    QRadioButton *Option1;
    QRadioButton *Option2;
    std::array<QLineEdit *, maxItems> Text1{};
};
