/*
 * Shows a small modal box with two pictures drawn in code, a scrolling text and two buttons. Each
 * picture widget owns a painter function that runs again at every repaint, so the drawings depend
 * on nothing but the area they are given. The second picture also has a click handler, which opens
 * the joke message. showAbout makes a new dialog for each call and blocks until it closes, after
 * which the dialog no longer exists. The path handed over at construction decides later how the
 * site button opens the home page.
 */
#include "aboutdialog.h"

#include "desktopbrowser.h"
#include "messages.h"
#include "programinfo.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadialGradient>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Sizes of the box, in pixels (15 twips each).
constexpr QSize dialogSize(375, 155);
// drawLogo mixes fractions of this size with fixed pixel offsets, such as the 44 pixels left free
// for the feather, so a new size means checking those offsets too.
constexpr QSize logoSize(184, 84);
constexpr QSize pictureSize(64, 64);

const QColor ink(0x2c, 0x3e, 0x50);
const QColor accent(0x2f, 0x6f, 0xc0);
const QColor accentDark(0x1f, 0x4f, 0x8f);
const QColor paper(0xff, 0xff, 0xff);

// The macro only marks the text for extraction; the constructor translates it with tr(). The
// context named here must stay the class name, or that lookup finds no translation.
constexpr char authorsText[] = QT_TRANSLATE_NOOP("AboutDialog",
    "%1\n"
    "Quillora, editor per l'HTML scritto a mano.\n"
    "\n"
    "Quillora è gratuito: puoi usarlo liberamente, a casa, a scuola e in ufficio, "
    "senza pagare nulla e senza limiti di tempo.\n"
    "\n"
    "Scritto con cura da:\n"
    "Gli sviluppatori di Quillora\n"
    "\n"
    "Idee, segnalazioni e complimenti sono sempre benvenuti: trovi i nostri recapiti sul sito, "
    "dove ti porta il pulsante \"Visita il mio sito\".\n"
    "\n"
    "Buon lavoro, e buon HTML!");

// The %1 before the last sentence is filled with spaces in showJoke, which push that sentence to
// the right like a signature.
constexpr char jokeText[] = QT_TRANSLATE_NOOP("AboutDialog",
    "Questa copia di Quillora è stata potenziata in modo speciale: basta averla installata "
    "perché il tuo computer vada più veloce!\n"
    "\n"
    "Per funzionare come si deve, però, richiede soltanto:\n"
    "- un processore quantistico a 1024 nuclei, raffreddato ad azoto liquido\n"
    "- 64 terabyte di memoria RAM, meglio se appena sfornata\n"
    "- un disco fisso da un milione di terabyte, con i piatti placcati d'oro\n"
    "- una scheda video che disegna l'universo intero a 500 fotogrammi al secondo\n"
    "- uno schermo grande quanto la parete del salotto\n"
    "- una connessione in fibra ottica diretta con la Luna\n"
    "- una piccola centrale idroelettrica tutta per sé\n"
    "- una tastiera con il tasto \"Fai tutto tu\"\n"
    "- una moka da sei tazze, per chi lo collauda\n"
    "%1Approvato dal Collaudatore Capo");

// A picture box: drawn by its painter function, answering a left click when it has a handler.
class PictureBox : public QWidget
{
public:
    using Painter = std::function<void(QPainter &, const QRectF &)>;

    // In the initialiser list the inner "paint" is the parameter, moved into the member of the
    // same name. It must hold a function: paintEvent calls it without a test, and calling an empty
    // std::function throws.
    PictureBox(const QString &name, QSize size, Painter paint, QWidget *parent)
        : QWidget(parent), paint(std::move(paint))
    {
        setObjectName(name);
        setFixedSize(size);
    }

    // May stay empty, as it does for the logo; a click then has no effect.
    std::function<void()> clicked;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paint(p, QRectF(rect()));
    }

    // A click counts on release and only while the pointer is still inside the box, so dragging
    // off before letting go cancels it.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (clicked && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            clicked();
        QWidget::mouseReleaseEvent(event);
    }

private:
    Painter paint;
};

// A goose feather seen from the side, its nib at (0, 0), lying along +y for length units.
void drawFeather(QPainter &p, qreal length)
{
    const qreal nib = length * 0.16;
    QPainterPath vane;
    // Three curves make one closed outline: up the left side to the tip, then down the right side
    // in two parts, back to the starting point. The left control points lie further out, which
    // makes that side the broader one.
    vane.moveTo(0, nib);
    vane.cubicTo(-length * 0.05, length * 0.45, -length * 0.24, length * 0.75, -length * 0.06, length);
    vane.cubicTo(length * 0.02, length * 0.9, length * 0.1, length * 0.7, length * 0.13, length * 0.45);
    vane.cubicTo(length * 0.14, length * 0.3, length * 0.06, length * 0.22, 0, nib);
    QLinearGradient fill(QPointF(-length * 0.2, 0), QPointF(length * 0.15, 0));
    fill.setColorAt(0, QColor(0xcf, 0xe0, 0xf7));
    fill.setColorAt(1, accent);
    p.setPen(QPen(accentDark, 1.1));
    p.setBrush(fill);
    p.drawPath(vane);
    // Barbs: fine strokes across the vane.
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.8));
    // Eight strokes, at t = 0.30, 0.39 and so on to 0.93. Each starts on the axis and slants left
    // and away from the nib.
    for (qreal t = 0.3; t < 0.95; t += 0.09)
        p.drawLine(QPointF(0, length * t), QPointF(-length * 0.14, length * (t + 0.08)));
    p.setPen(QPen(accentDark, 1.3, Qt::SolidLine, Qt::RoundCap));
    // The shaft is drawn over the inner ends of the barbs and starts at 80% of the nib's height,
    // so the nib filled in afterwards hides its lower end.
    p.drawLine(QPointF(0, nib * 0.8), QPointF(-length * 0.04, length * 1.02));
    // The cut nib, dark with ink.
    QPainterPath tip;
    tip.moveTo(0, 0);
    tip.lineTo(length * 0.03, nib);
    tip.lineTo(-length * 0.03, nib);
    tip.closeSubpath();
    p.setPen(QPen(ink, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    p.drawPath(tip);
}

void drawLogo(QPainter &p, const QRectF &area)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(0xfd, 0xf8, 0xec));
    sky.setColorAt(1, QColor(0xe6, 0xef, 0xfa));
    p.setPen(QPen(QColor(0xb8, 0xc6, 0xd8), 1));
    p.setBrush(sky);
    // The outline is one pixel wide and centred on its path. Moving the path in by half a pixel
    // keeps the whole line inside the widget instead of cutting half of it off.
    p.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    // The feather leans to the right with its nib on the line under the name.
    p.save();
    // drawFeather points down the screen, along +y. Turning by -152 degrees sends that axis
    // towards (0.47, -0.88), that is upwards and 28 degrees to the right of vertical. The saved
    // state must be restored before the rest, which is placed in widget coordinates.
    p.translate(area.left() + 16, area.bottom() - 12);
    p.rotate(-152);
    drawFeather(p, area.height() * 0.8);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(area.left() + 17.5, area.bottom() - 9.5), 2, 1.3);

    // The name as large as fits beside the feather, whatever font the system gives.
    const QString title = QStringLiteral("Quillora");
    const QRectF nameArea(area.left() + 44, area.top() + 8, area.width() - 52, area.height() * 0.5);
    QFont name(QStringLiteral("DejaVu Serif"));
    name.setItalic(true);
    name.setBold(true);
    int pixels = int(area.height() * 0.36);
    // For the 184 by 84 logo the sizes tried start at 30 pixels and the width to fit is 132. The
    // first size that fits wins; if none does, the font keeps the last one tried, 9 pixels.
    for (; pixels > 8; --pixels) {
        name.setPixelSize(pixels);
        if (QFontMetricsF(name).boundingRect(title).width() <= nameArea.width())
            break;
    }
    p.setFont(name);
    p.setPen(ink);
    p.drawText(nameArea, Qt::AlignLeft | Qt::AlignVCenter, title);

    // The ink stroke the quill has just drawn.
    QPainterPath stroke;
    const qreal y = area.top() + area.height() * 0.66;
    // The stroke starts a few pixels from the feather's nib, at (20, 74) against (16, 72) in the
    // 84-pixel-high logo, so the two seem to touch.
    stroke.moveTo(area.left() + 20, area.bottom() - 10);
    stroke.cubicTo(area.left() + 60, y + 10, area.left() + 110, y - 2, area.right() - 10, y);
    p.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stroke);

    QFont motto(QStringLiteral("DejaVu Sans"));
    motto.setPixelSize(int(area.height() * 0.13));
    p.setFont(motto);
    p.setPen(QColor(0x5d, 0x6d, 0x7e));
    p.drawText(QRectF(area.left() + 46, y + 3, area.width() - 54, area.bottom() - y - 4),
               Qt::AlignRight | Qt::AlignVCenter, AboutDialog::tr("HTML scritto a mano"));
}

// A speedometer with its needle deep in the red: the program's promise of speed.
void drawSpeedometer(QPainter &p, const QRectF &area)
{
    const QPointF centre = area.center();
    // The 2 pixels taken off leave room for the outer half of the 2.5-pixel rim; the 64-pixel
    // picture gives a radius of 30.
    const qreal radius = std::min(area.width(), area.height()) / 2 - 2;
    QRadialGradient face(centre, radius);
    face.setColorAt(0, paper);
    face.setColorAt(1, QColor(0xdd, 0xe4, 0xec));
    p.setPen(QPen(ink, 2.5));
    p.setBrush(face);
    p.drawEllipse(centre, radius, radius);

    // The scale: green, amber, then red, from the lower left round to the lower right.
    const QRectF scale(centre.x() - radius * 0.72, centre.y() - radius * 0.72, radius * 1.44, radius * 1.44);
    // Angles are in degrees, counter-clockwise from three o'clock, so the negative spans run
    // clockwise. Each band must start where the one before ends: 225 - 120 = 105, 105 - 75 = 30,
    // 30 - 75 = -45. The flat caps keep a band from spilling into its neighbour.
    const struct { int from, span; QColor colour; } bands[] = {
        {225, -120, QColor(0x43, 0xa0, 0x47)},
        {105, -75, QColor(0xf5, 0xb8, 0x2e)},
        {30, -75, QColor(0xd3, 0x2f, 0x2f)},
    };
    for (const auto &band : bands) {
        p.setPen(QPen(band.colour, radius * 0.16, Qt::SolidLine, Qt::FlatCap));
        // drawArc counts in sixteenths of a degree: 225 becomes 3600.
        p.drawArc(scale, band.from * 16, band.span * 16);
    }
    p.setPen(QPen(ink, 1.2));
    for (int degrees = 225; degrees >= -45; degrees -= 30) {
        const qreal a = degrees * std::numbers::pi / 180;
        // The sine is negated because y grows downwards on the screen: 225 degrees gives (-0.71,
        // 0.71), the lower left. The loop draws ten ticks over the 270 degrees of the scale.
        const QPointF direction(std::cos(a), -std::sin(a));
        p.drawLine(centre + direction * radius * 0.86, centre + direction * radius * 0.96);
    }

    // -30 degrees lies inside the red band, which runs from 30 to -45.
    const qreal needleAngle = -30 * std::numbers::pi / 180;
    const QPointF needle(std::cos(needleAngle), -std::sin(needleAngle));
    p.setPen(QPen(QColor(0xb7, 0x1c, 0x1c), 2.4, Qt::SolidLine, Qt::RoundCap));
    // The needle reaches a little behind the centre, and the hub drawn next covers the pivot.
    p.drawLine(centre - needle * radius * 0.12, centre + needle * radius * 0.78);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(centre, radius * 0.12, radius * 0.12);

    QFont label(QStringLiteral("DejaVu Sans"));
    label.setBold(true);
    label.setPixelSize(std::max(7, int(radius * 0.26)));
    p.setFont(label);
    p.setPen(accentDark);
    p.drawText(QRectF(area.left(), centre.y() + radius * 0.3, area.width(), radius * 0.5), Qt::AlignCenter,
               QStringLiteral("TURBO"));
}

// A pen nib for the mouse pointer over the picture: its tip, the hot spot, at the top left.
QCursor nibCursor()
{
    constexpr int side = 32;
    QPixmap pixmap(side, side);
    // A new pixmap has undefined contents, so it must be cleared before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The shift leaves room at the tip for half of the 3-pixel rim. The turn then lays the body
    // towards the lower right, where its far corners reach about 22.7, well inside the 32 pixels.
    p.translate(1.5, 1.5);
    p.rotate(-45);
    QPainterPath nib;
    nib.moveTo(0, 0);
    nib.lineTo(6, 14);
    nib.lineTo(6, 24);
    nib.lineTo(-6, 24);
    nib.lineTo(-6, 14);
    nib.closeSubpath();
    // A white rim keeps the pointer visible on dark and light backgrounds alike.
    p.setPen(QPen(paper, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(nib);
    QLinearGradient metal(QPointF(-6, 0), QPointF(6, 0));
    metal.setColorAt(0, QColor(0xe0, 0xb8, 0x4a));
    metal.setColorAt(1, QColor(0x9c, 0x6f, 0x0e));
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(metal);
    // The same path is drawn again over the rim with a thinner pen, which leaves about one pixel
    // of white showing all round.
    p.drawPath(nib);
    p.setPen(QPen(Qt::black, 1.1));
    p.drawLine(QPointF(0, 2), QPointF(0, 12));
    p.setBrush(paper);
    p.drawEllipse(QPointF(0, 13.5), 1.8, 1.8);
    // Painting must end before the pixmap is handed to the cursor. The hot spot (1, 1) is the
    // pixel that holds the tip, at (1.5, 1.5).
    p.end();
    return QCursor(pixmap, 1, 1);
}

} // namespace

// The window flags ask for a title bar without a close button; "OK" or Escape closes the box.
AboutDialog::AboutDialog(QString explorerPath, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      explorerPath(std::move(explorerPath))
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(tr("About"));
    // Because of this attribute the dialog must be created with new, never on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    Picture1 = new PictureBox(QStringLiteral("Picture1"), logoSize, drawLogo, this);
    auto *picture2 = new PictureBox(QStringLiteral("Picture2"), pictureSize, drawSpeedometer, this);
    picture2->setCursor(nibCursor());
    // The handler keeps a bare pointer to the dialog. The picture is the dialog's child and is
    // destroyed with it, so the pointer does not outlive its object.
    picture2->clicked = [this] { showJoke(); };
    Picture2 = picture2;

    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(tr("Visita il mio sito"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Without this, the button would take over Return whenever it has the focus; now Return still
    // presses "OK".
    Command2->setAutoDefault(false);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(tr("Autori e versione"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text is translated first and %1 filled afterwards, since the lookup needs the unchanged
    // source text.
    Text1->setPlainText(tr(authorsText).arg(Quillora::versionCaption));
    // The box takes what the pictures leave of the fixed window; it scrolls for the rest.
    Text1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The ignored size policy drops the editor's own size hint, so this minimum is what reserves
    // its width in the layout.
    Text1->setMinimumWidth(logoSize.width());

    auto *buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch(1);
    auto *pictureRow = new QHBoxLayout;
    pictureRow->addWidget(Picture2, 0, Qt::AlignTop);
    pictureRow->addLayout(buttons, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(Picture1);
    left->addLayout(pictureRow);
    left->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    layout->addLayout(left);
    layout->addWidget(Text1, 1);
    // dialogSize is only a lower bound. Margins, spacing, logo and text already need 6 + 184 + 8 +
    // 184 + 6 = 388 pixels of width, and longer button captions can widen the left column further.
    setFixedSize(layout->sizeHint().expandedTo(dialogSize));

    connect(Command1, &QPushButton::clicked, this, &AboutDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &AboutDialog::visitHomePage);
}

void AboutDialog::showAbout(const QString &explorerPath, QWidget *parent)
{
    // exec() deletes a dialog that deletes itself on close once it has returned.
    auto *dialog = new AboutDialog(explorerPath, parent);
    // This must stay the last use of the pointer, which dangles once the call returns.
    dialog->exec();
}

// The box stays open whichever way is taken. Program and address are passed separately, not as one
// command line, so a path with spaces needs no quotes, and the detached process can outlive this
// program.
void AboutDialog::visitHomePage()
{
    // With no path set, the desktop's web browser; when it has none, the user is told what to do.
    if (explorerPath.isEmpty()) {
        DesktopBrowser::open(QUrl(QString(homePage)), this);
        return;
    }
    // A wrong path is ignored: it simply opens nothing.
    QProcess::startDetached(explorerPath, {QString(homePage)});
}

void AboutDialog::showJoke()
{
    // The 28 spaces are added here so that translators do not have to keep them in their text.
    Messages::error(this, tr(jokeText).arg(QString(28, u' ')));
}
