#include "listeditor.h"

#include "snippet.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Index 3 gives "Text1(3)".
QString itemBoxName(int index)
{
    return u"Text1(" + QString::number(index) + u')';
}
} // namespace

ListEditor::ListEditor(SnippetTargetLookup selectedTabEditor, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      selectedTabEditor(std::move(selectedTabEditor))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Editor di liste"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);

    auto *countFrame = new QGroupBox(tr("Numero di voci"), this);
    countFrame->setObjectName(QStringLiteral("Frame2"));
    auto *fewer = new QPushButton(QStringLiteral("-"), countFrame);
    fewer->setObjectName(QStringLiteral("Command1"));
    auto *more = new QPushButton(QStringLiteral("+"), countFrame);
    more->setObjectName(QStringLiteral("Command2"));
    fewer->setAccessibleName(tr("Una voce in meno"));
    more->setAccessibleName(tr("Una voce in più"));
    for (QPushButton *button : {fewer, more}) {
        button->setAutoDefault(false);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(u'+') * 4);
    }
    Text2 = new QLineEdit(QStringLiteral("1"), countFrame);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setFocusPolicy(Qt::NoFocus);
    Text2->setFixedWidth(Text2->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    auto *countLayout = new QHBoxLayout(countFrame);
    countLayout->addWidget(fewer);
    countLayout->addWidget(more);
    countLayout->addSpacing(8);
    countLayout->addWidget(Text2);
    countLayout->addStretch(1);

    auto *kindFrame = new QGroupBox(tr("Tipo di lista"), this);
    kindFrame->setObjectName(QStringLiteral("Frame1"));
    Option1 = new QRadioButton(tr("Ordinata"), kindFrame);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Option2 = new QRadioButton(tr("Disrdinata"), kindFrame);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto *kindLayout = new QHBoxLayout(kindFrame);
    kindLayout->addWidget(Option1);
    kindLayout->addWidget(Option2);
    kindLayout->addStretch(1);

    // The boxes keep fixed places: a hidden box leaves its row empty, so the visible ones
    // never move while the count changes.
    auto *itemArea = new QWidget(this);
    itemArea->setObjectName(QStringLiteral("Picture1"));
    auto *itemLayout = new QVBoxLayout(itemArea);
    itemLayout->setContentsMargins(0, 0, 0, 0);
    itemLayout->setSpacing(2);
    for (int i = 0; i < maxItems; ++i) {
        Text1[i] = new QLineEdit(itemArea);
        Text1[i]->setObjectName(itemBoxName(i));
        Text1[i]->setAccessibleName(tr("Voce %1").arg(i + 1));
        QSizePolicy policy = Text1[i]->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        Text1[i]->setSizePolicy(policy);
        itemLayout->addWidget(Text1[i]);
        if (i > 0)
            Text1[i]->hide();
    }
    itemLayout->addStretch(1);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("Command3"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("Annulla"), this);
    cancel->setObjectName(QStringLiteral("Command4"));
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);
    buttonRow->addStretch(1);

    auto *topRow = new QHBoxLayout;
    topRow->addWidget(countFrame, 105);
    topRow->addWidget(kindFrame, 153);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 8, 24, 12);
    layout->addLayout(topRow);
    layout->addWidget(itemArea, 1);
    layout->addSpacing(6);
    layout->addLayout(buttonRow);

    setMinimumWidth(322);
    setFixedSize(sizeHint().expandedTo(minimumSize()));
    Text1[0]->setFocus();

    connect(fewer, &QPushButton::clicked, this, &ListEditor::removeItem);
    connect(more, &QPushButton::clicked, this, &ListEditor::addItem);
    connect(ok, &QPushButton::clicked, this, &ListEditor::accept);
    connect(cancel, &QPushButton::clicked, this, &ListEditor::reject);
}

void ListEditor::showEvent(QShowEvent *event)
{
    // The base class handles the event first; the move then replaces whatever position the dialog
    // was given.
    QDialog::showEvent(event);
    if (const QScreen *shownOn = screen())
        move(shownOn->availableGeometry().center() - rect().center());
}

void ListEditor::addItem()
{
    // With all twelve boxes showing, a further press changes nothing.
    if (itemCount >= maxItems)
        return;
    // A box shown again still holds what was typed in it before it was hidden.
    Text1[itemCount]->show();
    // Raised after the show, because the old count is the index of the first hidden box: with 1
    // item, Text1[1] appears and the count becomes 2.
    ++itemCount;
    Text2->setText(QString::number(itemCount));
}

void ListEditor::removeItem()
{
    // A list keeps at least one item, so the first box is never hidden.
    if (itemCount <= 1)
        return;
    // The reverse order of addItem: lowering first makes the count the index of the last visible
    // box, so going from 3 to 2 hides Text1[2].
    --itemCount;
    Text1[itemCount]->hide();
    Text2->setText(QString::number(itemCount));
}

// Takes the visible boxes from top to bottom. An empty visible box still yields an item, while
// text left in a hidden box is ignored.
ListOptions ListEditor::options() const
{
    ListOptions chosen;
    chosen.kind = Option2->isChecked() ? ListKind::Unordered : ListKind::Ordered;
    for (int i = 0; i < itemCount; ++i)
        chosen.items << Text1[i]->text();
    return chosen;
}

void ListEditor::accept()
{
    // The insertion comes first, while the dialog and its boxes are certain to exist; the base
    // accept then closes it. The class name in that call keeps it from calling this override
    // again.
    insertSnippet(selectedTabEditor(), listMarkup(options()), 0, false);
    QDialog::accept();
}
