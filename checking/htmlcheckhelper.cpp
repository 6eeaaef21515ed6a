// quillora-htmlcheck: the HTML check of one page in a process of its own, so that cancelling a
// check ends its work at once. Reads the page, UTF-8, from standard input to its end and writes
// the findings to standard output as HtmlCheck::toBytes makes them.

#include "htmlcheck.h"

#include <QFile>

#include <atomic>
#include <cstdio>

int main()
{
    QFile in;
    QFile out;
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly))
        return 1;
    const QByteArray page = in.readAll();
    const std::atomic_bool cancelled = false;
    const QByteArray findings = HtmlCheck::toBytes(HtmlCheck::run(page, cancelled));
    return out.write(findings) == findings.size() && out.flush() ? 0 : 1;
}
