/*
 * Builds the three start-up and information windows of the shell: a frameless splash box, the
 * About dialog and the welcome dialog. The splash and About boxes share the translated name,
 * version and comments texts and the painted product picture. File-local helpers make sized labels
 * and centre a window on the primary screen. Where a constructor centres its window, it does so
 * after the fixed size is set, because centring reads the widget's own rectangle.
 */
#include "app/shell/boxes.h"

#include "app/shell/icons.h"
#include "orva_config.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace orva::app {

QString ProductName() {
    return QStringLiteral("ORVA Professional");
}
// The version number comes from the build configuration macro and fills the %1 of the translated
// pattern, so a translation can move the number within the sentence.
QString VersionText() {
    return QCoreApplication::translate("orva::app::Boxes", "Version %1")
        .arg(QStringLiteral(ORVA_VERSION));
}
QString CommentsText() {
    return QCoreApplication::translate("orva::app::Boxes",
                                       "Acidity forecasts for winemakers and wine laboratories");
}

namespace {

// A widget that shows the product picture.
class PictureView : public QWidget {
public:
    // Paints the product picture over its whole rectangle, so the size its owner gives it sets the
    // size of the picture.
    explicit PictureView(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        PaintProductPicture(p, rect());
    }
};

// Starts from the label's own font so only the size and weight change; the label is a child of
// parent, so the caller does not delete it.
QLabel* Text(const QString& text, int pointSize, bool bold, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    label->setFont(f);
    return label;
}

// Lines up the centre of the widget's rectangle with the centre of the screen's available area;
// with no primary screen the widget stays where it is.
void CentreOnScreen(QWidget& w) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        w.move(screen->availableGeometry().center() - w.rect().center());
}

} // namespace

TSplashBox::TSplashBox(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("SplashBox"));
    // The size has to be fixed before CentreOnScreen at the end of the constructor, which reads
    // it.
    setFixedSize(484, 336);
    auto* text = new QVBoxLayout;
    // A stretch of 2 above and 3 below puts the text block a little above the vertical middle.
    text->addStretch(2);
    QLabel* name = Text(ProductName(), 18, true, this);
    QLabel* version = Text(VersionText(), 11, false, this);
    QLabel* comments = Text(CommentsText(), 9, false, this);
    comments->setWordWrap(true);
    for (QLabel* l : {name, version, comments}) {
        // White on a transparent background, because the gradient painted in paintEvent shows
        // behind the labels.
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        text->addWidget(l);
    }
    text->addStretch(3);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 24, 28, 24);
    row->addSpacing(140); // the picture is painted here
    row->addLayout(text, 1);
    CentreOnScreen(*this);
}

void TSplashBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The gradient runs diagonally from the top-left corner to the bottom-right corner.
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(0x5b, 0x0e, 0x2d));
    g.setColorAt(1, QColor(0x22, 0x0a, 0x2e));
    p.fillRect(rect(), g);
    PaintProductPicture(p, QRectF(20, 48, 150, 240));
    p.setPen(QColor(255, 255, 255, 60));
    // Shrinking the rectangle by one pixel keeps the right and bottom edges of the one-pixel frame
    // inside the widget; an alpha of 60 makes the frame a faint white line.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About QRM ORVA"));
    setFixedSize(485, 388);

    auto* banner = new QWidget(this);
    // Without auto-fill, the Window colour set in the palette below would not be painted behind
    // the picture.
    banner->setAutoFillBackground(true);
    QPalette pal = banner->palette();
    pal.setColor(QPalette::Window, QColor(0x5b, 0x0e, 0x2d));
    banner->setPalette(pal);
    auto* picture = new PictureView(banner);
    picture->setFixedSize(120, 170);
    auto* bannerLayout = new QHBoxLayout(banner);
    // Equal stretches on both sides centre the fixed-size picture in the banner.
    bannerLayout->addStretch();
    bannerLayout->addWidget(picture);
    bannerLayout->addStretch();

    auto* name = Text(ProductName(), 16, true, this);
    auto* version = Text(VersionText(), 10, false, this);
    auto* comments = Text(CommentsText(), 9, false, this);
    comments->setWordWrap(true);
    for (QLabel* l : {name, version, comments})
        l->setAlignment(Qt::AlignHCenter);

    OKButton = new QPushButton(tr("OK"), this);
    // As the default button it also answers Enter.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    // No margins on the left, top and right let the banner reach the dialog's edges; only the
    // bottom keeps 16 px below the button row.
    layout->setContentsMargins(0, 0, 0, 16);
    layout->addWidget(banner);
    layout->addSpacing(10);
    layout->addWidget(name);
    layout->addWidget(version);
    layout->addSpacing(6);
    layout->addWidget(comments);
    layout->addStretch();
    layout->addLayout(buttons);
    CentreOnScreen(*this);
}

TWelcomeBox::TWelcomeBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WelcomeBox"));
    setWindowTitle(tr("How would you like to begin?"));
    OpenButton = new QPushButton(tr("Open an existing wine file"), this);
    NewButton = new QPushButton(tr("Begin with a new wine"), this);
    for (QPushButton* b : {OpenButton, NewButton})
        b->setMinimumSize(210, 36);
    // OpenStart is set before accept, so it holds the choice when the dialog's exec returns;
    // closing the box any other way leaves its previous value.
    connect(OpenButton, &QPushButton::clicked, this, [this]() {
        OpenStart = true;
        accept();
    });
    connect(NewButton, &QPushButton::clicked, this, [this]() {
        OpenStart = false;
        accept();
    });
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    buttons->addWidget(OpenButton);
    buttons->addWidget(NewButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 24);
    layout->setSpacing(16);
    // windowTitle() is read after setWindowTitle above, so the label shows the same translated
    // question.
    layout->addWidget(
        Text(windowTitle(), 11, true, this)); // the question, also where no title bar shows
    layout->addLayout(buttons);
}

} // namespace orva::app
