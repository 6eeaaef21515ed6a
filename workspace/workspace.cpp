#include "workspace.h"

#include "documenteditor.h"

#include <QFrame>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QTabBar>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>


Workspace::Workspace(QWidget *parent)
    : QWidget(parent), TabStrip1(new QTabBar(this))
{
    setObjectName(QStringLiteral("Workspace"));
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setFocusPolicy(Qt::StrongFocus);
    TabStrip1->setElideMode(Qt::ElideLeft);   // the file name, at the end of the path, stays readable
    TabStrip1->setUsesScrollButtons(true);
    TabStrip1->setExpanding(false);
    TabStrip1->setDrawBase(false);

    // All fourteen editors share one place; only the visible one takes it.
    auto *page = new QFrame(this);
    page->setFrameShape(QFrame::StyledPanel);
    auto *stack = new QGridLayout(page);
    stack->setContentsMargins(1, 1, 1, 1);
    for (int slot = 1; slot <= slotCount; ++slot) {
        auto *editor = new DocumentEditor(page);
        editor->setObjectName(QStringLiteral("codice(%1)").arg(slot));
        editor->setVisible(slot == 1);
        stack->addWidget(editor, 0, 0);
        editors[slot - 1] = editor;
        connect(editor, &DocumentEditor::aboutToChange, this, [this, slot] { takeSavedCopy(slot); });
        connect(editor, &DocumentEditor::storedTextLetGo, this, [this, slot](const QByteArray &text) {
            savedCopies[slot - 1] = SavedCopy(text);
            compactInBackground(slot);
        });
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TabStrip1);
    layout->addWidget(page, 1);

    TabStrip1->addTab(QString());
    setCaption(1, newDocumentCaption);

    connect(TabStrip1, &QTabBar::currentChanged, this, &Workspace::tabSwitch);
    // A click on the tab that is already selected changes no index but is a selection all the
    // same; a click on another tab arrives through currentChanged.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == TabStrip1->currentIndex())
            tabSwitch();
    });
}

int Workspace::selectedTab() const
{
    return TabStrip1->currentIndex() + 1;
}

QString Workspace::caption(int slot) const
{
    return TabStrip1->tabText(slot - 1);
}

void Workspace::setCaption(int slot, const QString &caption)
{
    TabStrip1->setTabText(slot - 1, caption);
    TabStrip1->setTabToolTip(slot - 1, caption);
}

int Workspace::takeNextSlot()
{
    Q_ASSERT(!isFull());
    const int n = ++docCount_;
    TabStrip1->addTab(QString());
    for (int slotIndex = activeDoc_ + 1; slotIndex <= n; ++slotIndex)
        codice(slotIndex)->setVisible(false);
    codice(n)->setText(QString());
    return n;
}

void Workspace::tabSwitch()
{
    const int selected = selectedTab();
    if (selected < 1)
        return;
    Q_EMIT switchingTab();
    DocumentEditor *reference = codice(1);
    codice(docCount_)->setFontName(reference->fontName());
    codice(docCount_)->setFontSize(reference->fontSize());
    for (int k = 1; k <= slotCount; ++k)
        codice(k)->setVisible(k == selected);
    activeDoc_ = selected;
    Q_EMIT tabSwitched();
}

QByteArray Workspace::savedCopy(int slot) const
{
    const SavedCopy &copy = savedCopies.at(slot - 1);
    if (copy.isKeptByEditor())
        return codice(slot)->storedText();
    return copy.isEditorsTextAtSavePoint() ? codice(slot)->utf8().toByteArray() : copy.copiedText();
}

void Workspace::setSavedCopy(int slot, const QByteArray &text)
{
    if (!holdInEditor(slot, text.size()))
        savedCopies[slot - 1] = SavedCopy(text);
}

void Workspace::refreshSavedCopy(int slot)
{
    const QByteArrayView text = codice(slot)->utf8();
    if (!holdInEditor(slot, text.size()))
        savedCopies[slot - 1] = SavedCopy(text.toByteArray());
}

bool Workspace::holdInEditor(int slot, qsizetype size)
{
    DocumentEditor *editor = codice(slot);
    editor->setSavePoint();
    if (size < SavedCopy::compactFrom)
        return false;
    savedCopies[slot - 1] = SavedCopy::heldByEditor(size);
    editor->keepStoredText();
    editor->reportFirstChange();
    return true;
}

void Workspace::takeSavedCopy(int slot)
{
    // The editor is still at its save point: its text is the saved one.
    SavedCopy &copy = savedCopies[slot - 1];
    if (!copy.isEditorsTextAtSavePoint())
        return;
    if (codice(slot)->keepsStoredText()) {
        copy = SavedCopy::keptByEditor(copy.size());
        return;
    }
    copy = SavedCopy(codice(slot)->utf8().toByteArray());
    compactInBackground(slot);
}

void Workspace::compactInBackground(int slot)
{
    // The pieces are compressed on worker threads from a shared, unchanging text; they are
    // taken only if that text is still the copy waiting for them.
    const SavedCopy &copy = savedCopies[slot - 1];
    if (!copy.needsCompacting() || compacting[slot - 1])
        return;
    const QByteArray plain = copy.plainText();
    QList<qsizetype> offsets;
    for (qsizetype offset = 0; offset < plain.size(); offset += SavedCopy::pieceSize)
        offsets << offset;
    auto *watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, slot, watcher, plain] {
        const QList<QByteArray> pieces = watcher->future().results();
        savedCopies[slot - 1].adoptPieces(plain, std::vector<QByteArray>(pieces.cbegin(), pieces.cend()));
        watcher->deleteLater();
        compacting[slot - 1] = false;
        compactInBackground(slot);   // a copy taken meanwhile
    });
    compacting[slot - 1] = true;
    watcher->setFuture(QtConcurrent::mapped(offsets, [plain](qsizetype offset) {
        return SavedCopy::compressed(plain, offset);
    }));
}

bool Workspace::isChanged(int slot) const
{
    const DocumentEditor *editor = codice(slot);
    // At the save point the text is the saved one; otherwise compare, since an edit may have
    // been undone by hand.
    if (editor->isAtSavePoint())
        return false;
    if (savedCopies.at(slot - 1).isKeptByEditor())
        return !editor->matchesStoredText();
    const QByteArrayView text = editor->utf8();
    const DocumentEditor::Untouched untouched = editor->untouchedSinceSavePoint();
    return !savedCopies.at(slot - 1).matches(text, untouched.head, untouched.tail);
}

bool Workspace::anyChanged() const
{
    for (int slot = 1; slot <= docCount_; ++slot)
        if (isChanged(slot))
            return true;
    return false;
}

void Workspace::reserveShortcuts(std::span<const QKeyCombination> keys)
{
    for (DocumentEditor *editor : editors)
        editor->reserveShortcuts(keys);
}
