#include "commenteditordialog.h"

#include "editingbox.h"
#include "scriptblocks.h"
#include "snippet.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// 5895 by 3495 twips.
constexpr QSize boxSize{393, 233};
}

CommentEditorDialog::CommentEditorDialog(SnippetTargetLookup selectedTabEditor, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint),
      selectedTabEditor(std::move(selectedTabEditor))
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(tr("Editor di commenti"));

    Text1 = EditingBox::create(this, QStringLiteral("Text1"), boxSize);
    Text1->setAccessibleName(tr("Testo del commento"));
    // Both scroll bars: lines run on instead of wrapping.
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *buttons = new QHBoxLayout;
    const auto addButton = [this, buttons](const char *objectName, const QString &caption) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(objectName));
        button->setAutoDefault(false);   // Enter belongs to the box
        buttons->addWidget(button);
        return button;
    };
    auto *reset = addButton("Command1", tr("Reset"));
    auto *ok = addButton("Command2", tr("OK"));
    auto *cancel = addButton("Command3", tr("Annulla"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Text1, 1);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());

    connect(reset, &QPushButton::clicked, Text1, &QPlainTextEdit::clear);
    connect(ok, &QPushButton::clicked, this, &CommentEditorDialog::insertBlock);
    connect(cancel, &QPushButton::clicked, this, &CommentEditorDialog::reject);
}

QString CommentEditorDialog::commentText() const
{
    return EditingBox::text(Text1);
}

QString CommentEditorDialog::block() const
{
    return ScriptBlocks::commentBlock(commentText());
}

void CommentEditorDialog::showEvent(QShowEvent *event)
{
    // Centring waits until the base class has handled the event. The focus is set on each showing,
    // so typing goes straight into the box.
    QDialog::showEvent(event);
    EditingBox::centreOnScreen(this);
    Text1->setFocus(Qt::OtherFocusReason);
}

void CommentEditorDialog::insertBlock()
{
    // The editor is looked up at the press of OK, not when the dialog was created; without a
    // lookup, a null target is passed on.
    insertSnippet(selectedTabEditor ? selectedTabEditor() : nullptr, block(), 0, false);
    accept();
}
