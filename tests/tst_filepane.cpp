/*
 * Drives a FilePane through its public calls and its named child widgets, against a small site
 * built once in a temporary folder. Each test gets a new pane in a shown window, and those that
 * look inside a particular folder move there with openAt, which returns once both file lists have
 * read it. They then compare the names shown, the current folder or the signals sent. The lists
 * are filled in the background, so checks that follow a move mostly poll with the QTRY macros,
 * while the plain macros mark what must already hold. Two free functions on paths are tested with
 * tables of strings.
 */
#include "filepane.h"
#include "foldericons.h"
#include "unitsupport.h"

#include <QComboBox>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QListView>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name, and init and cleanup run around every row of it.
class FilePaneTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startsInCurrentFolder();
    void listsMatchingFilesOnly();
    void folderOpenedInDir1ShowsInBothLists();
    void listsHoldNoFoldersAfterGoingUp_data();
    void listsHoldNoFoldersAfterGoingUp();
    void listsFollowTheFolder();
    void namesThatAreNotUtf8_data();
    void namesThatAreNotUtf8();
    void folderListKeepsFolderInView();
    void folderListShowsThePlatformsFolderIcons();
    void doubleClickChoosesFile_data();
    void doubleClickChoosesFile();
    void unreadableFolderLeavesPane_data();
    void unreadableFolderLeavesPane();
    void controlsEnableTogether();
    void fileInFolder_data();
    void fileInFolder();
    void startFolderOfVolume_data();
    void startFolderOfVolume();

private:
    // Moves the pane to folder and waits until both file lists have read it.
    void openAt(const QString &folder);
    // Finds the view by object name, so File1, File2 and Dir1 are names the pane has to keep. An
    // unknown name gives null.
    QListView *list(const char *name) const { return pane->findChild<QListView *>(name); }
    QTreeView *folderList() const { return pane->findChild<QTreeView *>("Dir1"); }

    // Must live as long as the tests: QTemporaryDir deletes its folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> configuration;
    QTemporaryDir fixture;
    QString site;
    QString subFolder;
    std::unique_ptr<QWidget> window;
    // Owned by window as its child, and usable only between init and cleanup.
    FilePane *pane = nullptr;
};

namespace {

// The names a list shows, top to bottom.
QStringList shown(const QAbstractItemView *view)
{
    // Rows are counted under the view's root index and not at the top of the model, because the
    // model can hold more of the file system than the one folder shown.
    QStringList names;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        names.append(model->index(row, 0, view->rootIndex()).data().toString());
    return names;
}

// Sees only the rows the model has read so far and gives an invalid index when none matches, so
// callers repeat it with QTRY_VERIFY until the row turns up.
QModelIndex childNamed(const QAbstractItemView *view, const QModelIndex &parent, const QString &name)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex child = model->index(row, 0, parent);
        if (child.data().toString() == name)
            return child;
    }
    return {};
}

void doubleClick(QAbstractItemView *view, const QModelIndex &index)
{
    // The row has to be scrolled into the viewport first, since the clicks go to the centre of its
    // rectangle there.
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    QVERIFY(rect.isValid());
    // A widget receives a double-click as press, release, double-click, release.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, rect.center());
}

// The order counts as well: tests compare the whole list, so a page added to the site must be
// entered here at its sorted place.
const QStringList sitePages{u"INDEX.HTM"_qs, u"la mia pagina.html"_qs, u"notes.htx"_qs, u"page.html"_qs};
// The pictures of the web of every age, sorted by name as a file manager shows them.
const QStringList siteImages{u"a.jpeg"_qs,    u"disegno.SVG"_qs, u"Foto Mare.JPG"_qs, u"foto.png"_qs,
                             u"logo.gif"_qs,  u"pic.bmp"_qs,     u"sfondo.webp"_qs};

} // namespace

// Builds the tree the tests share: one page at the root, the pages, images and near misses in
// sito, and one page and one image in its subfolder. It runs once, before the _data slots, so they
// can use site in their rows.
void FilePaneTest::initTestCase()
{
    configuration = TestSupport::isolateFolders();
    QVERIFY(fixture.isValid());
    const QDir root(fixture.path());
    site = root.filePath(u"sito"_qs);
    subFolder = QDir(site).filePath(u"Sotto cartella"_qs);
    QVERIFY(root.mkpath(subFolder));
    // A folder whose name matches a page pattern is still no page.
    QVERIFY(root.mkpath(QDir(site).filePath(u"archivio.htm"_qs)));
    TestSupport::writeBytes(root.filePath(u"primo.htm"_qs), "<P>primo</P>");
    // The last five names must show in neither list. Some only resemble an accepted name: ".htmlx"
    // goes on after ".html", and in "foto.png.txt" the ".png" is not the final ending.
    for (const QString &name : sitePages + siteImages
                                   + QStringList{u"readme.txt"_qs, u"vecchio.htmlx"_qs,
                                                 u"stile.css"_qs, u"foto.png.txt"_qs, u"icone.svgz"_qs})
        TestSupport::writeBytes(QDir(site).filePath(name), "x");
    TestSupport::writeBytes(QDir(subFolder).filePath(u"altra.HTML"_qs), "x");
    TestSupport::writeBytes(QDir(subFolder).filePath(u"sfondo.GIF"_qs), "x");
    // Each pane made in init starts in the process's current folder, so this has to be set before
    // the first one.
    QVERIFY(QDir::setCurrent(root.path()));
}

// A new pane for each test and each data row. The window is sized and waited for because row
// rectangles and mouse clicks need a view that is laid out and on screen.
void FilePaneTest::init()
{
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    pane = new FilePane(window.get());
    layout->addWidget(pane);
    window->resize(260, 640);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void FilePaneTest::cleanup()
{
    // Deletes the pane too, so the plain pointer is only cleared afterwards.
    window.reset();
    pane = nullptr;
}

void FilePaneTest::openAt(const QString &folder)
{
    // Both spies are set up before setFolder, so that a signal sent during the call is caught as
    // well. The SIGNAL form is needed because model() returns a QAbstractItemModel, which does not
    // declare directoryLoaded.
    QSignalSpy pagesLoaded(list("File1")->model(), SIGNAL(directoryLoaded(QString)));
    QSignalSpy imagesLoaded(list("File2")->model(), SIGNAL(directoryLoaded(QString)));
    QVERIFY(pane->setFolder(folder));
    // Folder must be written as the pane reports it, for instance without a final separator, or
    // this comparison fails.
    QCOMPARE(pane->currentFolder(), folder);
    // Looks through all the signals recorded, as the model may also report other folders it has
    // read.
    QTRY_VERIFY(pagesLoaded.contains(QVariantList{folder}));
    QTRY_VERIFY(imagesLoaded.contains(QVariantList{folder}));
}

void FilePaneTest::startsInCurrentFolder()
{
    const QString current = QDir::cleanPath(QDir::currentPath());
    QCOMPARE(pane->currentFolder(), current);
    QCOMPARE(pane->currentVolume(), QStorageInfo(current).rootPath());

    const auto *drives = pane->findChild<QComboBox *>("Drive1");
    QVERIFY(drives);
    QCOMPARE(drives->currentData().toString(), pane->currentVolume());
    for (int entry = 0; entry < drives->count(); ++entry) {
        // QStorageInfo accepts any path and finds the volume that holds it. Getting the same path
        // back from rootPath shows that the entry is the root of a volume and not just some folder
        // on it.
        const QStorageInfo volume(drives->itemData(entry).toString());
        QVERIFY(volume.isValid() && volume.isReady());
        QCOMPARE(volume.rootPath(), drives->itemData(entry).toString());
    }

    QCOMPARE(folderList()->currentIndex().data(QFileSystemModel::FilePathRole).toString(), current);
    QTRY_COMPARE(shown(list("File1")), QStringList{u"primo.htm"_qs});
    QTRY_COMPARE(shown(list("File2")), QStringList());
}

void FilePaneTest::listsMatchingFilesOnly()
{
    openAt(site);
    // The exact comparison also proves what is left out: the folder archivio.htm and the files of
    // other kinds lie in the same folder.
    QTRY_COMPARE(shown(list("File1")), sitePages);
    QTRY_COMPARE(shown(list("File2")), siteImages);
}

void FilePaneTest::folderOpenedInDir1ShowsInBothLists()
{
    openAt(site);
    QTreeView *dir1 = folderList();
    QCOMPARE(dir1->currentIndex().data(QFileSystemModel::FilePathRole).toString(), site);
    QModelIndex sub;
    // The assignment is inside the macro so that each retry searches again, and sub keeps the
    // index from the try that succeeded.
    QTRY_VERIFY((sub = childNamed(dir1, dir1->currentIndex(), u"Sotto cartella"_qs)).isValid());

    doubleClick(dir1, sub);
    // Checked without waiting: the pane moves during the double-click, and only the contents of
    // the lists come later.
    QCOMPARE(pane->currentFolder(), subFolder);
    QCOMPARE(dir1->currentIndex().data(QFileSystemModel::FilePathRole).toString(), subFolder);
    QTRY_COMPARE(shown(list("File1")), QStringList{u"altra.HTML"_qs});
    QTRY_COMPARE(shown(list("File2")), QStringList{u"sfondo.GIF"_qs});
}

void FilePaneTest::listsHoldNoFoldersAfterGoingUp_data()
{
    QTest::addColumn<bool>("throughDir1");   // a double-click in the folder list, or setFolder
    QTest::newRow("folder list") << true;
    QTest::newRow("set folder") << false;
}

void FilePaneTest::listsHoldNoFoldersAfterGoingUp()
{
    QFETCH(bool, throughDir1);
    openAt(subFolder);
    QTRY_COMPARE(shown(list("File1")), QStringList{u"altra.HTML"_qs});
    if (throughDir1) {
        QTreeView *dir1 = folderList();
        // In the folder tree the parent of the current row is site. This way up has no wait of its
        // own, so the comparisons below poll for both cases.
        doubleClick(dir1, dir1->currentIndex().parent());
        QCOMPARE(pane->currentFolder(), site);
    } else {
        openAt(site);
    }
    // The folder shown before is no page and no image.
    QTRY_COMPARE(shown(list("File1")), sitePages);
    QTRY_COMPARE(shown(list("File2")), siteImages);
    // The lists were right at one moment. The wait lets late model updates arrive, and the plain
    // comparisons after it fail if one of them brought a folder row in.
    QTest::qWait(200);
    QCOMPARE(shown(list("File1")), sitePages);
    QCOMPARE(shown(list("File2")), siteImages);
}

void FilePaneTest::listsFollowTheFolder()
{
    // A folder of its own, because the test adds and removes files and the shared site must keep
    // its exact contents.
    QTemporaryDir folder;
    TestSupport::writeBytes(folder.filePath(u"uno.htm"_qs), "1");
    openAt(folder.path());
    QListView *pages = list("File1");
    QTRY_COMPARE(shown(pages), QStringList{u"uno.htm"_qs});
    pages->setCurrentIndex(pages->model()->index(0, 0));
    // A file of another kind leaves the list and its choice as they were.
    TestSupport::writeBytes(folder.filePath(u"note.txt"_qs), "n");
    TestSupport::writeBytes(folder.filePath(u"foto.gif"_qs), "g");
    // Seeing foto.gif in File2 means the pane has noticed the new files, so the choice in File1 is
    // checked after the change and not before it.
    QTRY_COMPARE(shown(list("File2")), QStringList{u"foto.gif"_qs});
    QCOMPARE(pages->currentIndex().data().toString(), u"uno.htm"_qs);
    TestSupport::writeBytes(folder.filePath(u"due.html"_qs), "2");
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    QTRY_COMPARE(shown(pages), (QStringList{u"due.html"_qs, u"uno.htm"_qs}));
    QVERIFY(QFile::remove(folder.filePath(u"uno.htm"_qs)));
    QTRY_COMPARE(shown(pages), QStringList{u"due.html"_qs});
}

void FilePaneTest::namesThatAreNotUtf8_data()
{
    QTest::addColumn<QString>("listName");
    QTest::newRow("pages") << u"File1"_qs;
    QTest::newRow("images") << u"File2"_qs;
}

// Two files whose names look the same on screen must still be told apart when chosen. File1 can
// report only the one whose name survives as a QString, while File2 can report both.
void FilePaneTest::namesThatAreNotUtf8()
{
    QFETCH(QString, listName);
    const bool pagesList = listName == u"File1";
    const QString folder = QDir(fixture.path()).filePath(u"grezzi"_qs);
    QVERIFY(QDir().mkpath(folder));
    const QByteArray extension = pagesList ? ".htm" : ".gif";
    // The same name shown twice: one holds a byte that is not UTF-8, one holds U+FFFD itself.
    const QByteArray raw = "caff\xE8" + extension;
    // EF BF BD is U+FFFD in UTF-8. The lone byte E8 of the other name is decoded to that same
    // character, so both rows read alike.
    const QByteArray replacement = "caff\xEF\xBF\xBD" + extension;
    for (const QByteArray &name : {raw, replacement}) {
        const QByteArray path = QFile::encodeName(folder) + '/' + name;
        // Plain POSIX calls, because a QString cannot carry the raw byte to QFile.
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        // Each file holds its own name, so reading it back tells which of the two was opened.
        QCOMPARE(::write(fd, name.constData(), size_t(name.size())), ssize_t(name.size()));
        ::close(fd);
    }
    openAt(folder);
    QListView *view = list(listName.toLatin1().constData());
    const QString shownName = QFile::decodeName(replacement);
    QTRY_COMPARE(shown(view), (QStringList{shownName, shownName}));

    QSignalSpy pages(pane, &FilePane::htmlFileChosen);
    QSignalSpy images(pane, &FilePane::imageChosen);
    QSignalSpy unusable(pane, &FilePane::unusableNameChosen);
    // Both rows are clicked, as nothing on screen says which file comes first.
    for (int row = 0; row < 2; ++row)
        doubleClick(view, view->model()->index(row, 0, view->rootIndex()));
    if (pagesList) {
        // The name Qt can open is that of the U+FFFD file; the other one is never mixed up with it.
        QCOMPARE(pages.count(), 1);
        const QString chosen = pages.first().first().toString();
        QCOMPARE(chosen, QDir(folder).filePath(shownName));
        QCOMPARE(TestSupport::readBytes(chosen), replacement);
        QCOMPARE(unusable.count(), 1);
        QCOMPARE(unusable.first().first().toString(), QDir(folder).filePath(shownName));
    } else {
        // A page refers to the image by a URL, which can name any byte.
        QCOMPARE(images.count(), 2);
        QStringList names{images.at(0).first().toString(), images.at(1).first().toString()};
        // Sorted because the row order is not fixed. The byte E8 becomes "%E8", and "%" sorts
        // before U+FFFD, so the escaped name comes first.
        names.sort();
        QCOMPARE(names, (QStringList{u"caff%E8.gif"_qs, shownName}));
    }
    // Qt cannot remove what it cannot name.
    for (const QByteArray &name : {raw, replacement})
        QCOMPARE(::unlink(QByteArray(QFile::encodeName(folder) + '/' + name).constData()), 0);
    // Succeeds only on an empty folder, so it also confirms that both files are gone before the
    // next data row makes the folder again.
    QVERIFY(QDir().rmdir(folder));
}

void FilePaneTest::folderListKeepsFolderInView()
{
    openAt(site);
    QTreeView *dir1 = folderList();
    QTRY_VERIFY(childNamed(dir1, dir1->currentIndex(), u"Sotto cartella"_qs).isValid());
    // The folders above it fill in after it was first scrolled to.
    const auto inView = [dir1] {
        const QRect row = dir1->visualRect(dir1->currentIndex());
        // QRect::bottom is the last pixel row inside the rectangle. A row 20 high at 620 ends at
        // 639, which still fits a viewport 640 high.
        return row.top() >= 0 && row.bottom() < dir1->viewport()->height();
    };
    QTRY_VERIFY(inView());
}

void FilePaneTest::folderListShowsThePlatformsFolderIcons()
{
    openAt(site);
    QTreeView *dir1 = folderList();
    QModelIndex sub;
    QTRY_VERIFY((sub = childNamed(dir1, dir1->currentIndex(), u"Sotto cartella"_qs)).isValid());
    const QFileIconProvider platform;
    // QIcon has no comparison of its own, so the theme name and the picture drawn at 16 pixels are
    // compared instead.
    const auto sameIcon = [](const QIcon &shown, const QIcon &expected) {
        return shown.name() == expected.name()
               && shown.pixmap(16).toImage() == expected.pixmap(16).toImage();
    };
    // The volume's root, a folder above the shown one, the shown one and one below it.
    for (QModelIndex index = sub; index.isValid(); index = index.parent()) {
        // Walking up by parent ends after the top row, whose parent is an invalid index.
        const QFileInfo folderInfo(index.data(QFileSystemModel::FilePathRole).toString());
        QVERIFY2(sameIcon(index.data(Qt::DecorationRole).value<QIcon>(), platform.icon(folderInfo)),
                 qPrintable(folderInfo.filePath()));
    }
    // Files are read with the folders but never shown in the list: they get no icon.
    const FolderIcons icons;
    const QFileInfo page(QDir(site).filePath(u"page.html"_qs));
    QVERIFY(icons.icon(page).isNull());
    QVERIFY(icons.type(page).isEmpty());
    QVERIFY(sameIcon(icons.icon(QFileInfo(site)), platform.icon(QFileInfo(site))));
    QCOMPARE(icons.type(QFileInfo(site)), platform.type(QFileInfo(site)));
    // Each kind of folder keeps its own icon: a link to a folder, the home folder, the root.
    const QTemporaryDir links;
    const QString link = links.filePath(u"collegamento"_qs);
    QVERIFY(QFile::link(subFolder, link));
    for (const QString &folder : {link, QDir::homePath(), QDir::rootPath(), site})
        QVERIFY2(sameIcon(icons.icon(QFileInfo(folder)), platform.icon(QFileInfo(folder))), qPrintable(folder));
}

void FilePaneTest::doubleClickChoosesFile_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("fileName");
    // Of page and image one is empty in each row, which means that its signal must not be sent at
    // all.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("image");

    // A page is expected as a full path, an image as its bare name.
    QTest::newRow("page") << u"File1"_qs << u"INDEX.HTM"_qs << QString(site + u"/INDEX.HTM") << QString();
    QTest::newRow("page with spaces") << u"File1"_qs << u"la mia pagina.html"_qs
                                      << QString(site + u"/la mia pagina.html") << QString();
    QTest::newRow("image with spaces") << u"File2"_qs << u"Foto Mare.JPG"_qs << QString()
                                       << u"Foto Mare.JPG"_qs;
    QTest::newRow("image") << u"File2"_qs << u"logo.gif"_qs << QString() << u"logo.gif"_qs;
    QTest::newRow("PNG") << u"File2"_qs << u"foto.png"_qs << QString() << u"foto.png"_qs;
    QTest::newRow("SVG") << u"File2"_qs << u"disegno.SVG"_qs << QString() << u"disegno.SVG"_qs;
    QTest::newRow("WebP") << u"File2"_qs << u"sfondo.webp"_qs << QString() << u"sfondo.webp"_qs;
}

void FilePaneTest::doubleClickChoosesFile()
{
    QFETCH(QString, listName);
    QFETCH(QString, fileName);
    QFETCH(QString, page);
    QFETCH(QString, image);

    openAt(site);
    QListView *view = list(listName.toLatin1().constData());
    QModelIndex item;
    QTRY_VERIFY((item = childNamed(view, view->rootIndex(), fileName)).isValid());
    QSignalSpy pages(pane, &FilePane::htmlFileChosen);
    QSignalSpy images(pane, &FilePane::imageChosen);

    doubleClick(view, item);
    // The spy of the other signal must stay at 0, so a page is never reported as an image too.
    QCOMPARE(pages.count(), page.isEmpty() ? 0 : 1);
    QCOMPARE(images.count(), image.isEmpty() ? 0 : 1);
    if (!page.isEmpty())
        QCOMPARE(pages.first().first().toString(), page);
    if (!image.isEmpty())
        QCOMPARE(images.first().first().toString(), image);
}

void FilePaneTest::unreadableFolderLeavesPane_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("missing folder") << QString(site + u"/manca");
    QTest::newRow("a file") << QString(site + u"/readme.txt");
}

void FilePaneTest::unreadableFolderLeavesPane()
{
    QFETCH(QString, target);
    openAt(site);
    // The lists must be full before the failed move, so that the comparisons after it need no
    // waiting and would notice a list that was emptied.
    QTRY_COMPARE(shown(list("File1")), sitePages);
    const QString volume = pane->currentVolume();

    QVERIFY(!pane->setFolder(target));
    QCOMPARE(pane->currentFolder(), site);
    QCOMPARE(pane->currentVolume(), volume);
    QCOMPARE(folderList()->currentIndex().data(QFileSystemModel::FilePathRole).toString(), site);
    QCOMPARE(shown(list("File1")), sitePages);
    QCOMPARE(shown(list("File2")), siteImages);
}

void FilePaneTest::controlsEnableTogether()
{
    const QStringList names{u"Drive1"_qs, u"Dir1"_qs, u"File1"_qs, u"File2"_qs};
    // False comes first, so that the second pass has to turn the controls on again.
    for (bool enabled : {false, true}) {
        pane->setControlsEnabled(enabled);
        for (const QString &name : names) {
            const auto *control = pane->findChild<QWidget *>(name);
            QVERIFY2(control, qPrintable(name));
            QCOMPARE(control->isEnabled(), enabled);
        }
    }
}

void FilePaneTest::fileInFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");

    // The root already ends in a separator: adding one more would give "//index.htm".
    QTest::newRow("root") << u"/"_qs << u"index.htm"_qs << u"/index.htm"_qs;
    QTest::newRow("folder") << u"/home/anna/sito"_qs << u"index.htm"_qs
                            << u"/home/anna/sito/index.htm"_qs;
    QTest::newRow("folder ending in a separator") << u"/home/anna/sito/"_qs << u"index.htm"_qs
                                                  << u"/home/anna/sito/index.htm"_qs;
    QTest::newRow("name with spaces") << u"/srv/www"_qs << u"Foto Mare.JPG"_qs
                                      << u"/srv/www/Foto Mare.JPG"_qs;
    QTest::newRow("drive root") << u"C:/"_qs << u"index.htm"_qs << u"C:/index.htm"_qs;
}

void FilePaneTest::fileInFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, path);
    // The leading :: is needed because the test slot of the same name hides the free function.
    QCOMPARE(::fileInFolder(folder, name), path);
}

void FilePaneTest::startFolderOfVolume_data()
{
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("expected");

    QTest::newRow("volume of the current folder") << u"/"_qs << u"/home/anna/sito"_qs;
    QTest::newRow("another volume") << u"/media/anna/chiavetta"_qs << u"/media/anna/chiavetta"_qs;
}

void FilePaneTest::startFolderOfVolume()
{
    QFETCH(QString, volume);
    QFETCH(QString, expected);
    // The second argument is the current folder and the third its volume. For "/" the volumes are
    // equal and the current folder comes back; the other row differs from "/" and gets its own
    // root.
    QCOMPARE(::startFolderOfVolume(volume, u"/home/anna/sito"_qs, u"/"_qs), expected);
}

// Creates the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(FilePaneTest)
#include "tst_filepane.moc"
