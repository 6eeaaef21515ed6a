#pragma once

#include <QIcon>
#include <QKeyCombination>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class Document;
class DocumentEditor;
class JournalKeeper;
class QGridLayout;
class QTabBar;

// The fourteen document slots: the open pages in order, each a Document with its tab, and the
// editors waiting for the slots not in use. Slots 1..docCount are in use; closing one moves the
// later ones down. Exactly one editor is visible, the one of the active slot, which is always
// the selected tab. A slot's editor is made when the slot is first used, so that starting does
// not pay for fourteen of them; walks over every slot go through madeEditors().
class Workspace : public QWidget
{
    Q_OBJECT
public:
    static constexpr int slotCount = 14;

    // journals: where the pages keep their recovery journals (none: no journals).
    explicit Workspace(JournalKeeper *journals, QWidget *parent = nullptr);
    ~Workspace() override;

    int docCount() const { return int(documents.size()); }
    int activeDoc() const { return activeDoc_; }
    bool isFull() const { return docCount() >= slotCount; }

    // The page open in a slot in use.
    Document &document(int slot) const;
    Document &activeDocument() const { return document(activeDoc_); }
    // The slot of an open page, or 0.
    int slotOf(const Document &page) const;

    // The slot's editor: its page's for a slot in use, else the one waiting for it, made now
    // if the slot was never used, set up as every editor is.
    DocumentEditor *codice(int slot) const;
    // The editors made so far, in slot order; a slot never used has none yet.
    std::vector<DocumentEditor *> madeEditors() const;
    // Runs setUp on every editor: now on those made so far, then on each one as it is made,
    // after the workspace's own set-up and in the order of the calls. context ends it.
    void forEveryEditor(QObject *context, const std::function<void(DocumentEditor *)> &setUp);
    DocumentEditor *activeEditor() const { return codice(activeDoc_); }
    QTabBar *tabStrip() const { return TabStrip1; }
    // Index of the selected tab, from 1.
    int selectedTab() const;

    // A tab's caption: its page's path, or "Nuovo documento" for a page without a file.
    QString caption(int slot) const;

    // Takes slot docCount + 1 for a new, empty page without a file; the active slot, the
    // selected tab and the visible editor stay as they were. The caller checks isFull() first.
    Document &takeNextSlot();

    // Runs whenever the user selects a tab (also the one already selected): slot 1's font goes
    // to the slot at docCount, the selected slot's editor is shown and becomes the active one.
    void tabSwitch();

    bool anyChanged() const;

    void reserveShortcuts(std::span<const QKeyCombination> keys);

    // A tab shows a mark while its page is changed; the caption stays the path.
    bool hasChangedMark(int slot) const;
    // Lets go of a slot's page: the slots after it move down with their pages and tabs, so that
    // tab i stays slot i and codice(i) its editor. The last page closed leaves one empty "Nuovo
    // documento". The selected tab stays the same page, or becomes its neighbour when it was
    // the one closed.
    void closeSlot(int slot);

Q_SIGNALS:
    // A slot's editor was made, set up by the workspace; forEveryEditor() is the usual way in.
    void editorMade(DocumentEditor *editor);
    // A page was opened in a slot, or closed: the pages in use changed.
    void documentAdded(Document &page);
    void documentClosed();
    // The close button of a tab, or a middle click on it, asks for its page to be closed.
    void closeRequested(int slot);
    // A tab was selected; emitted before the switch does anything.
    void switchingTab();
    // The switch is done: the selected slot is the active one.
    void tabSwitched();

private:
    DocumentEditor *makeEditor(int slot);
    // A page for the editor at the end of the slots in use, with its tab.
    Document &open(DocumentEditor *editor);
    bool eventFilter(QObject *watched, QEvent *event) override;

    JournalKeeper *journals;
    QTabBar *TabStrip1;
    QGridLayout *stack;   // the place the editors share
    QIcon changedIcon;
    std::vector<QKeyCombination> reservedKeys;
    std::vector<std::unique_ptr<Document>> documents;   // the slots in use, in order
    // The editors of the slots not in use, docCount + 1 to 14; null for one never made.
    std::vector<DocumentEditor *> waiting;
    DocumentEditor *lastMade = nullptr;
    int activeDoc_ = 1;
};
