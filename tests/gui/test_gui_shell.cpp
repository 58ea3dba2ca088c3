// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The start menu, the TIN elevation window and the program's lifecycle, on
// Qt's offscreen platform.
#include "intersection/main_form_controls.h"
#include "shell/menu_controls.h"
#include "shell/menu_window.h"
#include "shell/shell.h"
#include "support/gui.h"
#include "support/names.h"
#include "tin/tin_controls.h"
#include "tin/tin_window.h"
#include "ui/widgets/message_box.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace veltrix;
namespace mc = veltrix::shell::controls;
namespace tc = veltrix::tin::controls;
namespace ic = veltrix::intersection::controls;
using testsupport::activate;
using testsupport::centred;
using testsupport::MessageCatcher;
using testsupport::qs;

namespace {

// The TIN window's fields in the order of their numbers.
const ControlName kTexts[] = {tc::Text1, tc::Text2, tc::Text3, tc::Text4,  tc::Text5,  tc::Text6,
                              tc::Text7, tc::Text8, tc::Text9, tc::Text10, tc::Text11, tc::Text12};

// n is the number in the field's name and must lie in 1 to 12, as the array is read without a
// check: field(w, 12) reads kTexts[11], the result field Text12.
QLineEdit* field(const tin::TinWindow* w, int n)
{
    return w->controls().get<QLineEdit>(kTexts[n - 1]);
}

// The next control that the Tab key reaches.
QWidget* nextTabStop(QWidget* w)
{
    // The focus chain is a ring that also passes through widgets Tab does not stop at, so the loop
    // steps over those without the TabFocus bit and those disabled. It steps before it tests, so w
    // itself comes back only if the ring holds no other stop; with no stop in the ring at all the
    // loop would not end.
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled());
    return w;
}

QPushButton* button(const ui::Controls& c, ControlName name) { return c.get<QPushButton>(name); }

} // namespace

// Every test function, and every row of a data-driven one, runs against a Shell of its own, made
// and shown by init and destroyed by cleanup. A test may therefore close, move or delete windows
// without disturbing the next one.
class GuiShell : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls these two around each test function and each data row; they are not run as
    // tests themselves.
    void init();
    void cleanup();

    void menuAtStart();
    void artIsItsPngFiles();
    // Qt Test pairs a slot with its rows by name: the function ending in _data runs first and
    // fills the table that QFETCH reads. Renaming one of a pair without the other breaks the link.
    void menuControls_data();
    void menuControls();
    void aboutBoxes();
    void messageBoxesShowTheirTitles_data();
    void messageBoxesShowTheirTitles();
    void openingTwiceKeepsOneWindow();
    void closedWindowReopensEmptyAndCentred();
    void programEndsWithItsLastWindow_data();
    void programEndsWithItsLastWindow();
    void calculatorsOutliveTheMenu();
    void closingWithTheFocusInAField_data();
    void closingWithTheFocusInAField();

    void tinWindow();
    void tinControls_data();
    void tinControls();
    void tinComputeAndClear();
    void tinFieldShowsTheNumberUsed();
    void tinRefusal();
    void tinResultCannotBeTypedInto();
    void tinRecord();
    void screenReadersCanNameEveryControl();
    void captionsShowWhole();

private:
    // Owns the program under test. The window pointers that the tests take from it are borrowed,
    // and turn stale once a window is closed unless they are held in a QPointer.
    std::unique_ptr<shell::Shell> shell_;
};

// Waits until the menu is active, since a focus widget can be relied on only in an active window.
// If the wait fails, Qt Test skips the test function that was to follow.
void GuiShell::init()
{
    shell_ = std::make_unique<shell::Shell>();
    shell_->start();
    QVERIFY(QTest::qWaitForWindowActive(shell_->menu()));
}

// Runs after a failed test too, so windows that an early return left open do not reach the next
// test.
void GuiShell::cleanup() { shell_.reset(); }

void GuiShell::menuAtStart()
{
    shell::MenuWindow* menu = shell_->menu();
    QCOMPARE(menu->objectName(), qs(mc::menu));
    QCOMPARE(menu->size(), QSize(536, 483));
    QVERIFY(centred(menu));
    QVERIFY(menu->windowTitle().isEmpty());
    QCOMPARE(menu->palette().color(QPalette::Window), QColor(255, 255, 192));
    // A normal window: resizable, with minimise and maximise.
    QCOMPARE(menu->windowType(), Qt::Window);
    // A window of fixed size has equal minimum and maximum sizes, which is what tinWindow checks
    // of the calculator; here they must differ.
    QVERIFY(menu->minimumSize() != menu->maximumSize());
    // The program's icon in its three sizes.
    const QList<QSize> sizes = menu->windowIcon().availableSizes();
    for (int s : {16, 32, 48})
        QVERIFY(sizes.contains(QSize(s, s)));
    // Only the menu is open, with the focus on the first button.
    QCOMPARE(shell_->openWindows(), 1);
    // The shell hands out null for a calculator that has not been opened, so the pointers
    // themselves tell that neither window exists.
    QVERIFY(!shell_->tin() && !shell_->intersection());
    QCOMPARE(QApplication::focusWidget(), button(menu->controls(), mc::Command1));
    // The Tab order from the first button to the picture. The loop checks neighbouring pairs,
    // three steps for four widgets, so a stop slipped in between two of them fails as well.
    const QList<QWidget*> chain{
        button(menu->controls(), mc::Command1), button(menu->controls(), mc::Command2),
        button(menu->controls(), mc::Command4), menu->controls().find(mc::Picture1)};
    for (int i = 1; i < chain.size(); ++i)
        QCOMPARE(nextTabStop(chain[i - 1]), chain[i]);
    // Enter on the focused first button opens the TIN window.
    QTest::keyClick(button(menu->controls(), mc::Command1), Qt::Key_Return);
    QVERIFY(shell_->tin() && shell_->tin()->isVisible());
}

// The icon and the logo are built into the program as pixels: they are those
// of the PNG files, the logo laid on the menu's light yellow, and the menu
// draws the logo centred in its sunken frame.
void GuiShell::artIsItsPngFiles()
{
    // A file that cannot be read ends the whole run with the reader's own message. QVERIFY would
    // not do here: it leaves the function with a bare return, and this lambda has to return an
    // image.
    const auto png = [](const char* name) {
        QImageReader reader(QStringLiteral(VELTRIX_RESOURCES "/") + QLatin1String(name), "png");
        const QImage image = reader.read();
        if (image.isNull())
            qFatal("%s: %s", name, qPrintable(reader.errorString()));
        return image;
    };
    shell::MenuWindow* menu = shell_->menu();
    for (int s : {16, 32, 48}) {
        // The name built by arg() is a temporary that lives until the end of the full expression,
        // so the pointer from qPrintable stays valid while the file is read.
        const QImage file = png(qPrintable(QStringLiteral("veltrix-%1.png").arg(s)));
        // Compared as the pixmap holds them, with the colours premultiplied.
        QCOMPARE(menu->windowIcon().pixmap(s).toImage().convertToFormat(
                     QImage::Format_ARGB32_Premultiplied),
                 file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // RGB32 has no transparency: drawing the logo over the filled yellow gives the blended colours
    // that the menu's pixmap is expected to hold.
    QImage logo(229, 213, QImage::Format_RGB32);
    logo.fill(QColor(255, 255, 192));
    {
        // The painter has a scope of its own so that it has finished with the image before the
        // image is compared.
        QPainter p(&logo);
        p.drawImage(0, 0,
                    png("veltrix-logo.png").convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    auto* picture = menu->controls().get<QLabel>(mc::Picture1);
    QCOMPARE(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32), logo);
    // Renders the label as it appears, frame included. The frame takes 2 pixels on each side, so
    // 229 x 213 becomes 233 x 217, and the copy starting at (2, 2) cuts out the picture alone. A
    // logo off centre by one pixel would fail the last comparison.
    const QImage drawn = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), QSize(233, 217));
    QCOMPARE(drawn.copy(2, 2, 229, 213), logo);
}

// Position, caption, font size and face colour of the menu's title and buttons. The captions are
// compared to the letter, so the double space and the trailing space in the intersections row
// count.
void GuiShell::menuControls_data()
{
    QTest::addColumn<ControlName>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points");
    QTest::addColumn<QColor>("face");

    QTest::newRow("title") << mc::Label1 << QRect(136, 16, 265, 41) << "Veltrix 1.01" << 18.0
                           << QColor(255, 255, 192);
    QTest::newRow("TIN") << mc::Command1 << QRect(32, 296, 201, 57)
                         << "ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΣΕ ΤΙΝ" << 12.0 << QColor(255, 255, 128);
    QTest::newRow("intersections") << mc::Command2 << QRect(272, 296, 217, 57)
                                   << "ΕΠΙΛΥΣΗ  ΑΛΛΗΛΟΤΟΜΙΩΝ " << 12.0 << QColor(255, 255, 128);
    QTest::newRow("about") << mc::Command4 << QRect(456, 424, 57, 25) << "about..." << 6.75
                           << QColor(255, 255, 192);
}

void GuiShell::menuControls()
{
    QFETCH(ControlName, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(double, points);
    QFETCH(QColor, face);
    QWidget* w = shell_->menu()->controls().find(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), geometry);
    // The face colour sits in a different palette role by kind of control: Button for a push
    // button, Window for a label. The title is the one label among the rows, and the red of its
    // text is checked only in that branch.
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->palette().color(QPalette::Button), face);
    } else {
        auto* l = qobject_cast<QLabel*>(w);
        QCOMPARE(l->text(), caption);
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(l->palette().color(QPalette::Window), face);
    }
    QCOMPARE(w->font().family(), QString("Comic Sans MS"));
    QCOMPARE(w->font().pointSizeF(), points);

    // Does not depend on the row, so it is repeated for all of them. The label is 4 pixels wider
    // and higher than its pixmap, which leaves the 2 pixels of frame on each side.
    auto* picture = shell_->menu()->controls().get<QLabel>(mc::Picture1);
    QCOMPARE(picture->geometry(), QRect(152, 64, 233, 217));
    QCOMPARE(picture->pixmap().size(), QSize(229, 213));
}

void GuiShell::aboutBoxes()
{
    // Set up before the clicks so that it records the boxes they raise, in order: caught[0] is the
    // menu's about box and caught[1] the TIN window's.
    MessageCatcher catcher;
    button(shell_->menu()->controls(), mc::Command4)->click();
    shell_->openTin();
    button(shell_->tin()->controls(), tc::Command4)->click();
    QCOMPARE(catcher.caught.size(), std::size_t(2));
    for (const auto& m : catcher.caught) {
        QCOMPARE(m.icon, QMessageBox::NoIcon);
        QCOMPARE(m.title, QString("Veltrix"));
    }
    QVERIFY(catcher.caught[0].text.contains("δωρεάν"));
    QVERIFY(catcher.caught[0].text.contains("εγγύηση"));
    QCOMPARE(catcher.caught[1].text,
             QString("Η εφαρμογή αυτή μπορεί να υπολογίσει οποιοδήποτε υψόμετρο μέσα σε ένα "
                     "Τ.Ι.Ν (Δίκτυο Ακανόνιστων Τριγώνων). Τα αποτελέσματα των υπολογισμών "
                     "δίνονται με κάθε επιφύλαξη άν και έχουν ελεχθεί αρκετές περιπτώσεις "
                     "υπολογισμών. "));
}

void GuiShell::messageBoxesShowTheirTitles_data()
{
    QTest::addColumn<QString>("title");
    // The title also serves as the row's name, so a failure tells which title was cut.
    for (const char* title :
         {"ΥΠΟΛΟΓΙΣΜΟΣ ΕΜΠΡΟΣΘΟΤΟΜΙΑΣ", "ΥΠΟΛΟΓΙΣΜΟΣ ΠΛΑΓΙΟΤΟΜΙΑΣ", "ΥΠΟΛΟΓΙΣΜΟΣ ΟΠΙΣΘΟΤΟΜΙΑΣ",
          "ΥΠΟΛΟΓΙΣΜΟΣ ΑΛΛΗΛΟΤΟΜΙΑΣ", "ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΤΙΝ", "Veltrix"})
        QTest::newRow(title) << QString::fromUtf8(title);
}

void GuiShell::messageBoxesShowTheirTitles()
{
    // A box as wide as its title in the title font of GNOME and metacity
    // (Cantarell Bold 11, or the sans serif in its place), with room for a
    // close button: the window manager shows the title whole, not cut.
    QFETCH(QString, title);
    MessageCatcher catcher;
    // The text is shorter than the long titles, so for those the width has to come from the title
    // and not from the message.
    ui::showMessage(shell_->menu(), title, "ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ", true);
    QCOMPARE(catcher.caught.size(), std::size_t(1));
    QFont font("Cantarell");
    font.setPointSizeF(11);
    font.setBold(true);
    const QFontMetrics m(font);
    // The room beside the title is taken as three times the font's height. With a title 250 pixels
    // wide and a font 18 high, the box must be at least 250 + 54 = 304 wide.
    const int needed = m.horizontalAdvance(title) + 3 * m.height();
    QVERIFY2(catcher.caught[0].size.width() >= needed,
             qPrintable(QString("%1 < %2").arg(catcher.caught[0].size.width()).arg(needed)));
}

void GuiShell::openingTwiceKeepsOneWindow()
{
    QPushButton* open = button(shell_->menu()->controls(), mc::Command1);
    open->click();
    tin::TinWindow* first = shell_->tin();
    QVERIFY(activate(first));
    // The typed text and the moved position are marks of this very window: had the second click
    // made a new window, emptied the fields or centred it again, one of the comparisons below
    // would fail.
    testsupport::typeText(field(first, 1), "412345.678");
    first->move(first->pos() + QPoint(30, 20));
    const QPoint moved = first->pos();

    open->click();
    QCOMPARE(shell_->tin(), first);
    // The menu and one TIN window.
    QCOMPARE(shell_->openWindows(), 2);
    QCOMPARE(field(first, 1)->text(), QString("412345.678"));
    QCOMPARE(first->pos(), moved);
    // The second click also has to bring the existing window forward, not merely leave it open.
    QVERIFY(QTest::qWaitForWindowActive(first));
}

void GuiShell::closedWindowReopensEmptyAndCentred()
{
    shell_->openTin();
    // A QPointer turns null when the window is destroyed, which a plain pointer could not show.
    // The wait below allows for a deletion that happens only once the event loop runs.
    QPointer<tin::TinWindow> first = shell_->tin();
    QVERIFY(activate(first));
    testsupport::typeText(field(first, 3), "123.456");
    first->move(first->pos() + QPoint(40, 40));
    button(first->controls(), tc::Command3)->click(); // ΕΞΟΔΟΣ
    QTRY_VERIFY(first.isNull());
    QCOMPARE(shell_->openWindows(), 1);

    shell_->openTin();
    QVERIFY(shell_->tin());
    // The first window was moved by (40, 40) before it closed, so a remembered position would show
    // here, as a remembered 123.456 would in the fields.
    QVERIFY(centred(shell_->tin()));
    for (int i = 1; i <= 12; ++i)
        QVERIFY(field(shell_->tin(), i)->text().isEmpty());
}

void GuiShell::programEndsWithItsLastWindow_data()
{
    // One letter for each window, read from left to right as the order of closing. Every row has
    // an m because the menu is open from init; t and i also decide which calculators are opened.
    QTest::addColumn<QString>(
        "closingOrder"); // m the menu, t the TIN window, i the intersection window
    QTest::newRow("menu alone") << "m";
    QTest::newRow("menu, TIN, intersection") << "mti";
    QTest::newRow("intersection, menu, TIN") << "imt";
    QTest::newRow("TIN, intersection, menu") << "tim";
    QTest::newRow("menu, intersection") << "mi";
    QTest::newRow("menu, TIN") << "mt";
}

void GuiShell::programEndsWithItsLastWindow()
{
    QFETCH(QString, closingOrder);
    if (closingOrder.contains('t'))
        shell_->openTin();
    if (closingOrder.contains('i'))
        shell_->openIntersection();
    // One window for each letter, so the length of the string is the number expected to be open.
    QCOMPARE(shell_->openWindows(), closingOrder.size());

    QSignalSpy ended(shell_.get(), &shell::Shell::lastWindowClosed);
    for (int i = 0; i < closingOrder.size(); ++i) {
        // The window is looked up only when its turn comes. The casts give the three branches one
        // common type, which the conditional operator needs.
        QWidget* w = closingOrder[i] == 'm'   ? static_cast<QWidget*>(shell_->menu())
                     : closingOrder[i] == 't' ? static_cast<QWidget*>(shell_->tin())
                                              : static_cast<QWidget*>(shell_->intersection());
        QPointer<QWidget> gone = w;
        w->close(); // as the title bar's close button
        QTRY_VERIFY(gone.isNull());
        // The signal must come once, after the last window. For "mti" the counts after the three
        // closings are 0, 0 and 1.
        QCOMPARE(ended.count(), i + 1 == closingOrder.size() ? 1 : 0);
    }
    QCOMPARE(shell_->openWindows(), 0);
}

void GuiShell::calculatorsOutliveTheMenu()
{
    shell_->openTin();
    QPointer<shell::MenuWindow> menu = shell_->menu();
    menu->close();
    QTRY_VERIFY(menu.isNull());
    // The TIN tool window is all that is left, and it still works.
    tin::TinWindow* tin = shell_->tin();
    QVERIFY(tin && tin->isVisible());
    QVERIFY(activate(tin));
    // The vertices (0, 0, 0), (10, 0, 10) and (0, 10, 20) lie in the plane z = x + 2y, so at the
    // point (2, 3) the elevation is 2 + 6 = 8.
    const char* values[] = {"0", "0", "0", "10", "0", "10", "0", "10", "20", "2", "3"};
    for (int i = 0; i < 11; ++i)
        testsupport::typeText(field(tin, i + 1), values[i]);
    // Made after the menu has gone, so it counts only what follows: nothing from the computation,
    // and one signal when the calculator closes.
    QSignalSpy ended(shell_.get(), &shell::Shell::lastWindowClosed);
    button(tin->controls(), tc::Command1)->click();
    QCOMPARE(field(tin, 12)->text(), QString("8"));
    QCOMPARE(ended.count(), 0);
    tin->close();
    QTRY_COMPARE(ended.count(), 1);
}

void GuiShell::closingWithTheFocusInAField_data()
{
    QTest::addColumn<bool>("readOnly"); // the focus in a result field, else in an input
    QTest::newRow("an input field") << false;
    QTest::newRow("a result field") << true;
}

void GuiShell::closingWithTheFocusInAField()
{
    // Each calculator in turn, closed with the focus in a field holding a
    // long text, again and again: the field loses the focus while its
    // window is taken apart, and nothing may touch what is gone of it then.
    QFETCH(bool, readOnly);
    // Four cases follow from the cycle's remainder by 4: 0 deletes the TIN window, 1 deletes the
    // intersection window, 2 closes the TIN window, 3 closes the intersection window. Sixty cycles
    // run each case 15 times.
    for (int cycle = 0; cycle < 60; ++cycle) {
        const bool tin = cycle % 2 == 0;
        QPointer<QWidget> w;
        QLineEdit* f = nullptr;
        if (tin) {
            shell_->openTin();
            w = shell_->tin();
            f = field(shell_->tin(), readOnly ? 12 : 1);
        } else {
            shell_->openIntersection();
            w = shell_->intersection();
            const auto& c = shell_->intersection()->controls();
            f = c.get<QLineEdit>(readOnly ? ic::XXM1_B : ic::XXA_B);
        }
        // The window has to be active first, as hasFocus() is false for a field in an inactive
        // one.
        QVERIFY(activate(w));
        // setText works on a read-only field too, so the same long text can stand in both kinds of
        // field.
        f->setText("-4523456.78912345 and some more text");
        f->setFocus(Qt::TabFocusReason);
        QVERIFY(f->hasFocus());
        // Closed by the title bar's button, the window is taken apart at
        // once; on a desktop the news that it lost the focus comes later.
        if (cycle % 4 < 2)
            delete w.data();
        else
            w->close();
        QTRY_VERIFY(w.isNull());
    }
    // Only the menu is left: the shell's count has to follow windows deleted directly as well as
    // those closed.
    QCOMPARE(shell_->openWindows(), 1);
}

void GuiShell::tinWindow()
{
    shell_->openTin();
    tin::TinWindow* w = shell_->tin();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(w->objectName(), qs(tc::y));
    QCOMPARE(w->windowTitle(), QString("Υπολογισμός Υψομέτρου ΤΙΝ"));
    QCOMPARE(w->size(), QSize(603, 567));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->windowType(), Qt::Window); // not a tool window, kept above the others
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w->windowIcon().isNull());
    QVERIFY(centred(w));
    QCOMPARE(w->palette().color(QPalette::Window), QColor(255, 255, 192));
    QCOMPARE(QApplication::focusWidget(), field(w, 1));

    // Focus order: Text1..Text11, the compute button, Text12, then the others.
    QStringList order;
    // The list starts with Text1 itself and takes 16 names, as many as are expected. Text12 is
    // among them: though read-only it stays a Tab stop, so its result can be reached from the
    // keyboard.
    QWidget* at = field(w, 1);
    for (int i = 0; i < 16; ++i, at = nextTabStop(at))
        order << at->objectName();
    QStringList expected;
    for (ControlName c : {tc::Text1, tc::Text2, tc::Text3, tc::Text4, tc::Text5, tc::Text6,
                          tc::Text7, tc::Text8, tc::Text9, tc::Text10, tc::Text11, tc::Command1,
                          tc::Text12, tc::Command2, tc::Command3, tc::Command4})
        expected << qs(c);
    QCOMPARE(order, expected);
}

// Spot checks of the layout. A row with an empty caption is there for its geometry, or for a field
// that must start empty.
void GuiShell::tinControls_data()
{
    QTest::addColumn<ControlName>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    QTest::newRow("heading") << tc::Label18 << QRect(128, 16, 361, 33)
                             << "ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΤΙΝ";
    QTest::newRow("vertex 1") << tc::Label1 << QRect(40, 64, 81, 15) << "ΣΗΜΕΙΟ 1 ";
    QTest::newRow("vertex 2 Z field") << tc::Text6 << QRect(480, 128, 97, 27) << "";
    QTest::newRow("mark") << tc::tri << QRect(282, 144, 41, 20) << "T I N";
    QTest::newRow("point sought") << tc::Label4 << QRect(264, 176, 81, 17) << "ΣΗΜΕΙΟ 4 ";
    QTest::newRow("result") << tc::Text12 << QRect(240, 280, 129, 41) << "";
    QTest::newRow("sought") << tc::Label17 << QRect(256, 264, 89, 17) << "ΖΗΤΟΥΜΕΝΟ";
    QTest::newRow("compute") << tc::Command1 << QRect(24, 352, 161, 33) << "ΥΠΟΛΟΓΙΣΜΟΣ";
    QTest::newRow("new") << tc::Command2 << QRect(56, 392, 89, 49) << "ΝΕΟΣ ΥΠΟΛΟΙΣΜΟΣ";
    QTest::newRow("vertex 3") << tc::Label3 << QRect(264, 456, 81, 17) << "ΣΗΜΕΙΟ 3";
    QTest::newRow("vertex 3 Z field") << tc::Text9 << QRect(248, 520, 105, 27) << "";
    QTest::newRow("exit") << tc::Command3 << QRect(464, 464, 73, 25) << "ΕΞΟΔΟΣ";
    QTest::newRow("about") << tc::Command4 << QRect(264, 72, 57, 25) << "about...";
    QTest::newRow("Z letter") << tc::Label16 << QRect(216, 288, 25, 33) << "Ζ";
    // The triangle's sides, with room for their width around the end points.
    QTest::newRow("left side") << tc::Line1 << QRect(70, 158, 237, 293) << "";
    QTest::newRow("top side") << tc::Line3 << QRect(70, 158, 461, 5) << "";
}

void GuiShell::tinControls()
{
    QFETCH(ControlName, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    shell_->openTin();
    QWidget* w = shell_->tin()->controls().find(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), geometry);
    // The kind of control decides what is checked beyond the geometry. For a line edit the caption
    // is not used: it must be empty, and read-only exactly when it is Text12.
    if (auto* b = qobject_cast<QPushButton*>(w))
        QCOMPARE(b->text(), caption);
    if (auto* l = qobject_cast<QLabel*>(w))
        QCOMPARE(l->text(), caption);
    if (auto* f = qobject_cast<QLineEdit*>(w)) {
        QVERIFY(f->text().isEmpty());
        QCOMPARE(f->isReadOnly(), name == tc::Text12);
    }
}

void GuiShell::tinComputeAndClear()
{
    shell_->openTin();
    tin::TinWindow* w = shell_->tin();
    QVERIFY(activate(w));
    // X, Y and Z of the three vertices, then X and Y of the point sought. From vertex 1 the point
    // lies about 0.3873 of the way along the side to vertex 2 plus 0.2038 of the side to vertex 3,
    // so Z is about 123.456 + 0.3873 * 1.524 + 0.2038 * 2.644 = 124.585.
    const char* values[] = {"412345.678", "4523456.789", "123.456", "412375.12",
                            "4523460.25", "124.98",      "412360",  "4523490.5",
                            "126.1",      "412360",      "4523465"};
    for (int i = 0; i < 11; ++i) {
        // A real click moves the focus, so the field before is left as a user would leave it and
        // goes through whatever happens on leaving.
        QTest::mouseClick(field(w, i + 1), Qt::LeftButton);
        testsupport::typeText(field(w, i + 1), values[i]);
    }
    QTest::mouseClick(button(w->controls(), tc::Command1), Qt::LeftButton);
    QCOMPARE(field(w, 12)->text(), QString("124.585120401099"));
    // Told to a screen reader, as a notification of the window.
    QAccessibleInterface* notice = w->announcement().accessibleInterface();
    QVERIFY(notice);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), QString("ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΤΙΝ"));
    QCOMPARE(notice->text(QAccessible::Description), QString("ζητούμενο Ζ 124.585120401099"));
    QCOMPARE(notice->parent(), QAccessible::queryAccessibleInterface(w));
    // The fields keep what was typed: the computation read every one whole.
    QCOMPARE(field(w, 2)->text(), QString("4523456.789"));

    // The button for a new computation has to empty the result as well as the eleven inputs.
    QTest::mouseClick(button(w->controls(), tc::Command2), Qt::LeftButton);
    for (int i = 1; i <= 12; ++i)
        QVERIFY2(field(w, i)->text().isEmpty(), qPrintable(QString::number(i)));
}

void GuiShell::tinFieldShowsTheNumberUsed()
{
    // "12,5" (a Greek keyboard's decimal comma) counts as 12: nothing is
    // rewritten while it is typed, nor when another window takes the focus;
    // once the field is left for another of the window's controls it shows
    // 12, the number that the computation uses.
    shell_->openTin();
    tin::TinWindow* w = shell_->tin();
    QVERIFY(activate(w));
    QLineEdit* z1 = field(w, 3);
    QTest::mouseClick(z1, Qt::LeftButton);
    // Each step types only the last character of the string and compares the whole, so a rewrite
    // after a single key would be caught.
    for (const char* typed : {"1", "12", "12,", "12,5"}) {
        QTest::keyClicks(z1, QString(typed).right(1));
        QCOMPARE(z1->text(), QString(typed));
    }
    // The focus goes to another window here and not to another field, which must leave the text
    // alone.
    QVERIFY(activate(shell_->menu()));
    QCOMPARE(z1->text(), QString("12,5"));
    QVERIFY(activate(w));
    QCOMPARE(QApplication::focusWidget(), z1);
    QTest::keyClick(z1, Qt::Key_Tab);
    QCOMPARE(z1->text(), QString("12"));
    // And the computation uses what it shows: the plane z = 12 through
    // three vertices.
    const char* values[] = {"0", "0", nullptr, "10", "0", "12", "0", "10", "12", "2", "3"};
    for (int i = 0; i < 11; ++i)
        if (values[i])
            field(w, i + 1)->setText(values[i]);
    button(w->controls(), tc::Command1)->click();
    QCOMPARE(field(w, 12)->text(), QString("12"));
}

void GuiShell::tinRefusal()
{
    shell_->openTin();
    tin::TinWindow* w = shell_->tin();
    QVERIFY(activate(w));
    {
        // This catcher ends with its block; the one further down starts afresh and so holds only
        // the second refusal.
        MessageCatcher catcher;
        // All fields empty: no triangle.
        button(w->controls(), tc::Command1)->click();
        QCOMPARE(catcher.caught.size(), std::size_t(1));
        QCOMPARE(catcher.caught[0].icon, QMessageBox::Critical);
        QCOMPARE(catcher.caught[0].title, QString("ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΤΙΝ"));
        QCOMPARE(catcher.caught[0].text, QString("ΤΑ ΣΗΜΕΙΑ 1, 2 ΚΑΙ 3 ΔΕΝ ΣΧΗΜΑΤΙΖΟΥΝ ΤΡΙΓΩΝΟ"));
        QVERIFY(field(w, 12)->text().isEmpty());
        QVERIFY(w->isVisible());
        // Nothing computed, nothing told.
        QVERIFY(w->announcement().accessibleInterface()->text(QAccessible::Description).isEmpty());
    }
    // After an elevation, vertices on one line to the centimetre: the
    // elevation is emptied, the fields keep what was typed.
    const QStringList survey{"412345.678", "4523456.789", "123.456", "412375.12",
                             "4523460.25", "124.98",      "412360",  "4523490.5",
                             "126.1",      "412360",      "4523465"};
    // Fills the fields directly, without moving the focus between them, then computes so that
    // there is an elevation for the refusal to empty.
    for (int i = 1; i <= 11; ++i)
        field(w, i)->setText(survey[i - 1]);
    button(w->controls(), tc::Command1)->click();
    QCOMPARE(field(w, 12)->text(), QString("124.585120401099"));
    // From vertex 1 the others lie at (-26, 13.9) and (-36.4, 19.46), the second being 1.4 times
    // the first: on paper the triangle's area is exactly zero. Such decimals are not exact in
    // binary, so the subtraction may leave a tiny remainder, and the refusal must hold all the
    // same.
    const QStringList line{"9467417.44", "1887607.91", "123.88",     "9467391.44",
                           "1887621.81", "125.49",     "9467381.04", "1887627.37",
                           "138.02",     "9467414.25", "1887609.61"};
    for (int i = 1; i <= 11; ++i)
        field(w, i)->setText(line[i - 1]);
    MessageCatcher catcher;
    button(w->controls(), tc::Command1)->click();
    QCOMPARE(catcher.texts(), QStringList{"ΤΑ ΣΗΜΕΙΑ 1, 2 ΚΑΙ 3 ΔΕΝ ΣΧΗΜΑΤΙΖΟΥΝ ΤΡΙΓΩΝΟ"});
    QVERIFY(field(w, 12)->text().isEmpty());
    for (int i = 1; i <= 11; ++i)
        QCOMPARE(field(w, i)->text(), line[i - 1]);
}

void GuiShell::tinResultCannotBeTypedInto()
{
    shell_->openTin();
    tin::TinWindow* w = shell_->tin();
    QVERIFY(activate(w));
    QLineEdit* result = field(w, 12);
    // The field does take the focus, so the keys below reach it and are refused there.
    result->setFocus();
    testsupport::typeText(result, "42");
    QTest::keyClicks(result, "17");
    QVERIFY(result->text().isEmpty());
}

void GuiShell::tinRecord()
{
    shell_->openTin();
    tin::TinWindow* w = shell_->tin();
    QVERIFY(activate(w));
    // Field 1 is filled and then left by the click on field 11, which turns "7.50 m" into 7.5.
    // Field 11 keeps the focus, so its "12,5" is still as typed when the record is made.
    QTest::mouseClick(field(w, 1), Qt::LeftButton);
    testsupport::typeText(field(w, 1), "7.50 m");
    QTest::mouseClick(field(w, 11), Qt::LeftButton);
    testsupport::typeText(field(w, 11), "12,5");
    // Emptied first, so that text left over from before cannot pass for the record.
    QApplication::clipboard()->clear();
    QTest::keyClick(field(w, 11), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The record is the heading, then a line for each of the twelve fields: its spoken name, a tab
    // and its text. An empty field keeps its line and its tab, and the last line ends with a
    // newline too.
    QCOMPARE(QApplication::clipboard()->text(), QString("ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΤΙΝ\n"
                                                        "Χ του σημείου 1\t7.5\n"
                                                        "Υ του σημείου 1\t\n"
                                                        "Ζ του σημείου 1\t\n"
                                                        "Χ του σημείου 2\t\n"
                                                        "Υ του σημείου 2\t\n"
                                                        "Ζ του σημείου 2\t\n"
                                                        "Χ του σημείου 3\t\n"
                                                        "Υ του σημείου 3\t\n"
                                                        "Ζ του σημείου 3\t\n"
                                                        "Χ του σημείου 4\t\n"
                                                        "Υ του σημείου 4\t12,5\n"
                                                        "ζητούμενο Ζ\t\n"));
    // What the window shows: the field left shows the number used, the one
    // with the focus what is typed in it.
    QCOMPARE(field(w, 1)->text(), QString("7.5"));
    QCOMPARE(field(w, 11)->text(), QString("12,5"));
    // Making the record must not move the focus: that would rewrite the 12,5 as 12.
    QCOMPARE(QApplication::focusWidget(), field(w, 11));
}

void GuiShell::screenReadersCanNameEveryControl()
{
    shell_->openTin();
    // The helper returns the controls that lack a name, so a failure lists them; an empty list is
    // a pass.
    QCOMPARE(testsupport::unspokenControls(shell_->menu()), QStringList());
    QCOMPARE(testsupport::unspokenControls(shell_->tin()), QStringList());
    // The fields run X, Y, Z for one point after another, so number 5 is the second coordinate of
    // the second point.
    QCOMPARE(testsupport::spokenName(field(shell_->tin(), 5)), QString("Υ του σημείου 2"));
    QCOMPARE(testsupport::spokenName(button(shell_->menu()->controls(), mc::Command2)),
             QString("ΕΠΙΛΥΣΗ  ΑΛΛΗΛΟΤΟΜΙΩΝ "));
}

void GuiShell::captionsShowWhole()
{
    // Captions wider than their labels in the stand-in fonts (the TIN
    // window's heading) are set smaller, so that every caption shows whole.
    shell_->openTin();
    // Like the check on spoken names, this compares a list of offenders with an empty one, so that
    // a failure shows which captions are cut.
    QCOMPARE(testsupport::cutCaptions(shell_->menu()), QStringList());
    QCOMPARE(testsupport::cutCaptions(shell_->tin()), QStringList());
}

// Makes the QApplication that the widgets need and runs the slots. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(GuiShell)
#include "test_gui_shell.moc"
