#include "panesplitter.h"

#include "settingsfile.h"

#include <QTimer>

namespace {
const QString widthKey = QStringLiteral("riquadroFile/larghezza");
}

PaneSplitter::PaneSplitter(QWidget *pane, QWidget *documents, QWidget *parent)
    : QSplitter(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("paneSplitter"));
    addWidget(pane);
    addWidget(documents);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    setChildrenCollapsible(false);
    const int width = SettingsFiles::iniValue(storePath(), widthKey).toInt();
    if (width > 0)
        setSizes({width, std::max(width, documents->sizeHint().width()) * 4});
    storeLater = new QTimer(this);
    storeLater->setSingleShot(true);
    storeLater->setInterval(500);
    connect(storeLater, &QTimer::timeout, this, &PaneSplitter::storeWidth);
    connect(this, &QSplitter::splitterMoved, storeLater, qOverload<>(&QTimer::start));
}

PaneSplitter::~PaneSplitter()
{
    // A timer still running means the last move is not written yet; without this, closing within
    // half a second would lose it.
    if (storeLater->isActive())
        storeWidth();
}

QString PaneSplitter::storePath()
{
    return SettingsFiles::path(fileName);
}

int PaneSplitter::paneWidth() const
{
    return sizes().value(0);
}

void PaneSplitter::storeWidth()
{
    SettingsFiles::setIniValue(storePath(), widthKey, paneWidth());
}
