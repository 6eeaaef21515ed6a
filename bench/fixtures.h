#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The pages the benchmarks open, generated in code so that every run measures the same bytes.
namespace Fixtures {

enum class Layout {
    Lines,        // one element or table cell per line, CR LF line breaks
    SingleLine,   // minified: the whole page on one line
};

// A complete HTML page of about size bytes (never more): a head with a style sheet and a
// script, then chapters of Italian text with accented letters, tables, scripts and inline
// styles. The same seed gives the same bytes.
QByteArray page(qsizetype size, quint32 seed, Layout layout = Layout::Lines);

// The files, written into a temporary folder the first time each is asked for.
class Files
{
public:
    static Files &instance();

    QString folder() const { return dir.path(); }
    QString large();      // 50 MB
    QString huge();       // 200 MB
    QString small();      // 1 KB
    QStringList tenMegabyte();   // fourteen different 10 MB pages
    QString minified();   // 5 MB on one line

private:
    QString written(const QString &name, const QByteArray &bytes);

    QTemporaryDir dir;
    QString largePath;
    QString hugePath;
    QString smallPath;
    QStringList tenPaths;
    QString minifiedPath;
};

inline constexpr qsizetype largeSize = 50 * 1000 * 1000;
inline Files &files() { return Files::instance(); }

inline constexpr qsizetype hugeSize = 200 * 1000 * 1000;
inline constexpr qsizetype smallSize = 1000;
inline constexpr qsizetype tenSize = 10 * 1000 * 1000;
inline constexpr qsizetype minifiedSize = 5 * 1000 * 1000;
inline constexpr int tenCount = 14;

} // namespace Fixtures
