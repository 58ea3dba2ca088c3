// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The intersection window: layout, the Enter chains, leave-field
// normalisation, and the compute buttons, on Qt's offscreen platform.
#include "core/record.h"
#include "intersection/commands.h"
#include "intersection/main_form.h"
#include "intersection/main_form_controls.h"
#include "shell/menu_controls.h"
#include "shell/shell.h"
#include "support/gui.h"
#include "support/names.h"
#include "support/texts.h"
#include "support/windows.h"
#include "ui/layout/widget_form.h"
#include "ui/widgets/result_label.h"
#include "ui/widgets/tab_control.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <array>
#include <initializer_list>
#include <memory>
#include <span>

using namespace veltrix;
using namespace veltrix::intersection::controls;
using testsupport::activate;
using testsupport::centred;
using testsupport::MessageCatcher;
using testsupport::qs;
using testsupport::Shown;
using testsupport::tabOf;
using veltrix::ui::ResultLabel;
namespace says = testsupport::says;

namespace {

// Flattens several control lists into one QList, keeping the order of the lists and of the names
// within each. The spans only point at their names, so these are copied out through the iterator
// pair. An empty span adds nothing. With a single list it serves to turn a span into a QList.
QList<ControlName> joined(std::initializer_list<std::span<const ControlName>> lists)
{
    QList<ControlName> all;
    for (std::span<const ControlName> l : lists)
        all.append(QList<ControlName>(l.begin(), l.end()));
    return all;
}

// The input fields of the three tabs, tab by tab, and their result fields.
const QList<ControlName> kInputFields = joined({kForwardInputs, kSideInputs, kResectionInputs});
// The order of both lists matters, because tests cut them by position. Six forward results come
// first, then six side results, so mid(6, 6) is the side tab. Among the inputs, six forward fields
// and seven side fields put the tabs' first entries at 0, 6 and 13.
const QList<ControlName> kResultFields = joined({kForwardResults, kSideResults, kResectionResults});

} // namespace

// Drives a real shell and its intersection window through simulated clicks and keys, then compares
// texts, focus, geometry, messages and clipboard with fixed expectations. Qt Test calls the
// private slots by itself: a slot ending in _data supplies the rows of the slot it is named after,
// and init() and cleanup() surround each row. The tests share nothing but shell_, which is rebuilt
// each time, so their order is free. They reach controls by ControlName through field(), label()
// and form().
class GuiMainForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opening();
    void openingWhileOpenChangesNothing();
    void reopeningAfterExitIsFresh();
    void layout_data();
    void layout();
    void looks();

    void enterAndLeave_data();
    void enterAndLeave();
    void leavingTheWindowDoesNotNormalise();
    void resultFieldsCannotBeTypedInto();
    void switchingTabsKeepsTexts();

    void enterRunsTheButtonsCommand_data();
    void enterRunsTheButtonsCommand();
    void refusalEmptiesTheResults_data();
    void refusalEmptiesTheResults();
    void longComputedAngleStaysBeforeItsUnit();
    void pastingAMegabyte();
    void screenReadersCanNameEveryControl();
    void captionsShowWhole();
    void longResultShowsItsLeadingDigits();
    void contextMenuDoesNotNormalise();
    void computedAngleCanBeSelectedAndCopied();
    void computedAnglesAreTabStops_data();
    void computedAnglesAreTabStops();
    void finishedComputationIsAnnounced_data();
    void finishedComputationIsAnnounced();
    void recordOfEachTab_data();
    void recordOfEachTab();
    void recordAsTextAndAsTable();

private:
    // Looked up afresh at each call, so after a close and reopen it finds the field of the new
    // window. A pointer kept from the earlier window is no longer usable then.
    QLineEdit* field(ControlName name) const { return form()->controls().get<QLineEdit>(name); }
    QLabel* label(ControlName name) const { return form()->controls().get<QLabel>(name); }
    // Null while no intersection window is open, which is why init() checks it before a test goes
    // on.
    intersection::MainForm* form() const { return shell_->intersection(); }
    // Shows the field's tab, puts the focus in it and types the text.
    void typeInto(ControlName name, const QString& text)
    {
        // A field on a hidden tab can take neither the click nor the focus, so its tab has to come
        // first.
        form()->tabs()->setCurrentIndex(tabOf(name));
        QLineEdit* f = field(name);
        QTest::mouseClick(f, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), f);
        // With the old text selected, the first typed character replaces it. An empty text types
        // nothing, so the selection is removed with Delete instead.
        f->selectAll();
        if (text.isEmpty())
            QTest::keyClick(f, Qt::Key_Delete);
        testsupport::typeText(f, text);
    }

    // Owns the shell, and through it the windows under test. Holds a value only between init() and
    // cleanup().
    std::unique_ptr<shell::Shell> shell_;
};

// Starts each row with the menu and a newly opened intersection window, which makes two open
// windows.
void GuiMainForm::init()
{
    shell_ = std::make_unique<shell::Shell>();
    shell_->start();
    shell_->openIntersection();
    QVERIFY(form());
    // Focus changes and key presses mean little until the window is active, so the tests must not
    // begin earlier.
    QVERIFY(QTest::qWaitForWindowActive(form()));
}

// Destroying the shell here keeps typed texts, computed state and window positions from reaching
// the next row.
void GuiMainForm::cleanup() { shell_.reset(); }

void GuiMainForm::opening()
{
    intersection::MainForm* w = form();
    QCOMPARE(w->objectName(), qs(Main_Form));
    QVERIFY(w->windowTitle().isEmpty());
    QCOMPARE(w->size(), QSize(659, 513));
    QVERIFY(centred(w));
    QCOMPARE(w->windowType(), Qt::Window);
    // The usual title-bar buttons: nothing customised away.
    QVERIFY(!(w->windowFlags() & Qt::CustomizeWindowHint));
    // Differing minimum and maximum sizes mean that the user can resize the window; layout()
    // relies on this when it enlarges it.
    QVERIFY(w->minimumSize() != w->maximumSize());

    // The window opens on the middle tab, the side intersection, not on the first.
    QCOMPARE(w->tabs()->currentIndex(), 1);
    QCOMPARE(w->tabs()->tabBar()->count(), 3);
    QCOMPARE(w->tabs()->tabBar()->tabText(0), QString("ΕΜΠΡΟΣΘΟΤΟΜΙΑ"));
    QCOMPARE(w->tabs()->tabBar()->tabText(1), QString("ΠΛΑΓΙΟΤΟΜΙΑ"));
    QCOMPARE(w->tabs()->tabBar()->tabText(2), QString("ΟΠΙΣΘΟΤΟΜΙΑ"));
    for (ControlName f : kInputFields + kResultFields)
        QVERIFY2(field(f) && field(f)->text().isEmpty(), f.c_str());
    // The placeholders are compared to the dot: LA has four dots before its question mark, the
    // other three labels have five. The refusal and record tests expect the same spellings.
    QCOMPARE(label(LM)->text(), QString(".....?"));
    QCOMPARE(label(LA)->text(), QString("....?"));
    QCOMPARE(label(LB)->text(), QString(".....?"));
    QCOMPARE(label(LC)->text(), QString(".....?"));

    // QCOMPARE on floating-point values is relative, so against zero it leaves no tolerance: the
    // numbers must be exactly 0. The coordinates are compared as double and the remaining values
    // as float, hence two loops.
    const intersection::State& s = w->state();
    for (double v : {s.XA, s.YA, s.XB, s.YB, s.XC, s.YC, s.XM1, s.YM1, s.XM2, s.YM2})
        QCOMPARE(v, 0.0);
    for (float v : {s.ALPHA, s.BETA, s.MU, s.GAMMA, s.DX, s.DY})
        QCOMPARE(v, 0.0f);
    // Only the selected tab's controls are shown.
    QVERIFY(field(XXA_B)->isVisible());
    // A control on a page that is not selected reports itself as not visible even though it was
    // never hidden itself.
    QVERIFY(!field(XA_B)->isVisible() && !field(XXXA_B)->isVisible());
}

// Puts the window in a condition that differs from a fresh one in three ways, namely tab 2 instead
// of 1, a typed text and a shifted position, then asks the menu for it again. A second window, a
// reset or a new centring would each show up.
void GuiMainForm::openingWhileOpenChangesNothing()
{
    typeInto(XXXA_B, "500");
    form()->move(form()->pos() + QPoint(25, 15));
    const QPoint pos = form()->pos();
    intersection::MainForm* before = form();
    shell_->menu()->controls().get<QPushButton>(veltrix::shell::controls::Command2)->click();
    QCOMPARE(form(), before);
    QCOMPARE(form()->tabs()->currentIndex(), 2);
    QCOMPARE(field(XXXA_B)->text(), QString("500"));
    QCOMPARE(form()->pos(), pos);
    // The menu and the one intersection window; a duplicate would make three.
    QCOMPARE(shell_->openWindows(), 2);
}

// Leaves traces in the window (texts, a computed angle, a moved position), closes it with its exit
// button and checks that the next one shows none of them.
void GuiMainForm::reopeningAfterExitIsFresh()
{
    typeInto(A_B, "50");
    typeInto(B_B, "60");
    {
        MessageCatcher catcher; // A and B both at 0, 0
        testsupport::pressEnter(field(B_B));
        QCOMPARE(catcher.texts(), (QStringList{"ΑΠΡΟΣΔΙΟΡΙΣΤΟ ΣΗΜΕΙΟ", "ΑΔΥΝΑΤΟΣ ΥΠΟΛΟΓΙΣΜΟΣ"}));
    }
    // The angle at M needs just the two typed angles, 200 - 50 - 60 = 90 grads, so the label is
    // filled in although the coordinates allow no solution.
    QVERIFY(label(LM)->text() != ".....?");
    // A QPointer turns null when its object is deleted, so the check below tells a destroyed
    // window from one that is merely hidden.
    QPointer<intersection::MainForm> first = form();
    first->move(first->pos() + QPoint(30, 20));
    {
        MessageCatcher none;
        form()->controls().get<QPushButton>(Command1)->click(); // έξοδος
        // Deletion may wait for the event loop, which QTRY_VERIFY keeps running while it polls.
        QTRY_VERIFY(first.isNull());
        QVERIFY(none.caught.empty());
    }
    // Just the menu is left.
    QCOMPARE(shell_->openWindows(), 1);
    shell_->openIntersection();
    QVERIFY(QTest::qWaitForWindowActive(form()));
    // The first window was moved away from the centre, so this shows that its position is not
    // carried over.
    QVERIFY(centred(form()));
    QCOMPARE(form()->tabs()->currentIndex(), 1);
    QVERIFY(field(A_B)->text().isEmpty() && field(XM1_B)->text().isEmpty());
    QCOMPARE(label(LM)->text(), QString(".....?"));
    QCOMPARE(form()->state().ALPHA, 0.0f);
}

// Each row names a control, a container around it, its rectangle there and its caption. The
// container can be any ancestor, not just the direct parent: the compute buttons, for example, are
// measured against the tab control.
void GuiMainForm::layout_data()
{
    QTest::addColumn<ControlName>("name");
    QTest::addColumn<ControlName>("container");
    QTest::addColumn<QRect>("geometry"); // relative to the container
    QTest::addColumn<QString>("caption");

    // The empty caption here and on the input and result fields is never compared, since layout()
    // reads captions from buttons, group boxes and labels alone.
    QTest::newRow("tab control") << SSTab1 << Main_Form << QRect(16, 24, 633, 417) << "";
    QTest::newRow("exit") << Command1 << Main_Form << QRect(480, 464, 161, 41) << "έξοδος";
    QTest::newRow("tab 0 results") << Frame3 << SSTab1 << QRect(8, 48, 473, 121) << "ΑΠΟΤΕΛΕΣΜΑΤΑ";
    QTest::newRow("tab 0 data") << Frame1 << SSTab1 << QRect(16, 176, 585, 233) << "ΔΕΔΟΜΕΝΑ";
    QTest::newRow(RUN1.c_str()) << RUN1 << SSTab1 << QRect(488, 80, 113, 41) << "ΥΠΟΛΟΓΙΣΜΟΣ";
    QTest::newRow(XA_B.c_str()) << XA_B << Frame1 << QRect(32, 128, 97, 19) << "";
    QTest::newRow(B_B.c_str()) << B_B << Frame1 << QRect(384, 192, 57, 19) << "";
    QTest::newRow(LM.c_str()) << LM << Frame1 << QRect(256, 56, 49, 17) << ".....?";
    QTest::newRow(XM2_B.c_str()) << XM2_B << Frame5 << QRect(40, 24, 97, 19) << "";
    QTest::newRow("discrepancy frame") << Frame6 << Frame3 << QRect(320, 24, 121, 81) << "ΣΦΑΛΜΑ";
    QTest::newRow("tab 1 results") << Frame7 << SSTab1 << QRect(8, 40, 481, 121) << "ΑΠΟΤΕΛΕΣΜΑΤΑ";
    QTest::newRow("solution with beta on the left")
        << Frame10 << Frame7 << QRect(16, 24, 145, 81) << "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ β";
    QTest::newRow(MM_B.c_str()) << MM_B << Frame13 << QRect(264, 64, 57, 19) << "";
    QTest::newRow(DYY_B.c_str()) << DYY_B << Frame9 << QRect(32, 48, 81, 19) << "";
    QTest::newRow(RUN2.c_str()) << RUN2 << SSTab1 << QRect(496, 80, 113, 41) << "ΥΠΟΛΟΓΙΣΜΟΣ";
    QTest::newRow("tab 2 data") << Frame16 << SSTab1 << QRect(32, 40, 433, 345) << "ΔΕΔΟΜΕΝΑ";
    QTest::newRow(XXXC_B.c_str()) << XXXC_B << Frame16 << QRect(56, 280, 97, 19) << "";
    QTest::newRow(AAA_B.c_str()) << AAA_B << Frame16 << QRect(176, 208, 55, 19) << "";
    QTest::newRow(LA.c_str()) << LA << Frame16 << QRect(152, 88, 33, 17) << "....?";
    QTest::newRow(LC.c_str()) << LC << Frame16 << QRect(72, 240, 33, 17) << ".....?";
    QTest::newRow("tab 2 results")
        << Frame8 << SSTab1 << QRect(416, 120, 185, 121) << "ΑΠΟΤΕΛΕΣΜΑΤΑ";
    QTest::newRow(XXXM_B.c_str()) << XXXM_B << Frame8 << QRect(48, 48, 113, 19) << "";
}

// Measures the control without selecting its tab, so controls on the two hidden pages must have
// their geometry as well. The window is then enlarged from 659 by 513 to 900 by 700 and the same
// rectangle is expected again.
void GuiMainForm::layout()
{
    QFETCH(ControlName, name);
    QFETCH(ControlName, container);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QWidget* w = form()->controls().find(name);
    QVERIFY(w);
    // The window stands for Main_Form itself; the other containers are looked up among its
    // controls.
    QWidget* c = container == Main_Form ? form() : form()->controls().find(container);
    QVERIFY(c && c->isAncestorOf(w));
    // mapTo() adds up the offsets of the parents in between, so the rectangle is relative to the
    // named container however deeply the control is nested. It requires c to be an ancestor of w,
    // which the line before has made sure of.
    QCOMPARE(QRect(w->mapTo(c, QPoint(0, 0)), w->size()), geometry);
    if (auto* b = qobject_cast<QPushButton*>(w))
        QCOMPARE(b->text(), caption);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        QCOMPARE(g->title(), caption);
    else if (auto* l = qobject_cast<QLabel*>(w))
        QCOMPARE(l->text(), caption);

    // Resizing the window moves nothing.
    form()->resize(900, 700);
    QCOMPARE(QRect(w->mapTo(c, QPoint(0, 0)), w->size()), geometry);
}

void GuiMainForm::looks()
{
    const auto frame = [this](ControlName n) { return form()->controls().get<QGroupBox>(n); };
    // A group box draws its title in the WindowText colour. The data frames have blue titles and
    // the result frames red ones.
    QCOMPARE(frame(Frame1)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(frame(Frame16)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(frame(Frame3)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(frame(Frame8)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(frame(Frame4)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QCOMPARE(frame(Frame1)->font().pointSizeF(), 9.75);
    QVERIFY(frame(Frame1)->font().bold());
    QCOMPARE(frame(Frame5)->font().pointSizeF(), 8.25);
    QVERIFY(frame(Frame5)->font().bold());
    for (ControlName f : kResultFields) {
        // The Base colour is the background of a line edit; the result fields have a light orange
        // one that sets them apart from the inputs.
        QCOMPARE(field(f)->palette().color(QPalette::Base), QColor(255, 224, 192));
        QVERIFY(field(f)->alignment() & Qt::AlignRight);
    }
    for (ControlName f : kInputFields) {
        QVERIFY(!field(f)->isReadOnly());
        QVERIFY(field(f)->alignment() & Qt::AlignRight);
        // family() gives the family that was asked for, not the one the system substitutes, so
        // this holds on a machine without that font.
        QCOMPARE(field(f)->font().family(), QString("MS Sans Serif"));
        QCOMPARE(field(f)->font().pointSizeF(), 8.25);
    }
    // A field's own text is black, not the blue of the data frame around it.
    QCOMPARE(field(XA_B)->palette().color(QPalette::Text), QColor(0, 0, 0));
}

// One row per input field and Enter key. The fields fall into three kinds: those where Enter moves
// on to the next field, those where it runs the tab's command and the focus stays, and BB_B, where
// it does neither.
void GuiMainForm::enterAndLeave_data()
{
    QTest::addColumn<ControlName>("name");
    QTest::addColumn<ControlName>("next");   // where Enter moves the focus; none: it stays
    QTest::addColumn<bool>("runs");          // Enter runs the tab's command
    QTest::addColumn<bool>("normalised");    // leaving rewrites the text with its number
    QTest::addColumn<QString>("left");       // the text after leaving the field
    QTest::addColumn<QString>("afterEnter"); // for the fields that stay focused
    QTest::addColumn<int>("enter");          // the main keyboard's Enter or the keypad's

    // The number is read from the start of the text and the unit dropped, so "7.50 m" becomes
    // "7.5".
    const QString n = "7.5";
    const QString typed = "7.50 m";
    // Every row with the main keyboard's Enter, and again with the keypad's,
    // which does the same.
    const auto add = [](const char* what, ControlName name, ControlName next, bool runs,
                        bool normalised, const QString& left, const QString& afterEnter) {
        QTest::newRow(what) << name << next << runs << normalised << left << afterEnter
                            << int(Qt::Key_Return);
        // The suffix keeps the two rows of one field apart in the test output and lets either be
        // run by name.
        QTest::addRow("%s, keypad Enter", what)
            << name << next << runs << normalised << left << afterEnter << int(Qt::Key_Enter);
    };
    // The common case: Enter moves on, nothing is computed, and the field that was left is
    // normalised. The afterEnter value goes unread in such rows, because the focus does not stay.
    const auto row = [&](ControlName name, ControlName next) {
        add(name.c_str(), name, next, false, true, n, typed);
    };
    row(XA_B, YA_B);
    row(YA_B, XB_B);
    row(XB_B, YB_B);
    row(YB_B, A_B);
    row(A_B, B_B);
    // An empty ControlName as the next field means that the focus stays where it is.
    add("beta runs the forward intersection", B_B, ControlName(), true, true, n, typed);
    row(XXA_B, YYA_B);
    row(YYA_B, XXB_B);
    row(XXB_B, YYB_B);
    row(YYB_B, AA_B);
    row(AA_B, MM_B);
    // MM_B is the one input that is not normalised on leaving, so both expected texts are the
    // typed one.
    add("mu runs the side intersection, keeps its text", MM_B, ControlName(), true, false, typed,
        typed);
    add("beta of the side intersection ignores Enter", BB_B, ControlName(), false, true, n, typed);
    row(XXXA_B, YYYA_B);
    row(YYYA_B, XXXB_B);
    row(XXXB_B, YYYB_B);
    row(YYYB_B, XXXC_B);
    row(XXXC_B, YYYC_B);
    row(YYYC_B, AAA_B);
    row(AAA_B, BBB_B);
    row(BBB_B, CCC_B);
    // The resection writes its angles back: gamma as stored, in grads.
    add("gamma runs the resection", CCC_B, ControlName(), true, true, "7.49999990322373",
        "7.49999990322373");
}

// Types "7.50 m", presses Enter, leaves the field if Enter has not already done so, and then tries
// the leaving again with other texts.
void GuiMainForm::enterAndLeave()
{
    QFETCH(ControlName, name);
    QFETCH(ControlName, next);
    QFETCH(bool, runs);
    QFETCH(bool, normalised);
    QFETCH(QString, left);
    QFETCH(QString, afterEnter);
    QFETCH(int, enter);
    MessageCatcher catcher; // the commands on empty tabs have messages to show
    QLineEdit* f = field(name);
    typeInto(name, "7.50 m");
    // Collects the texts that a command could change, so that a run can be recognised from any
    // difference without knowing its results. LM and LA are included because on an otherwise empty
    // tab a run may show itself in a computed angle.
    const auto snapshot = [this] {
        QStringList texts;
        for (ControlName n : kInputFields + kResultFields)
            texts << field(n)->text();
        texts << label(LM)->text() << label(LA)->text();
        return texts;
    };
    // Taken after typing and before Enter, so that the typing itself does not count as a change.
    const QStringList before = snapshot();
    // A real keypad Enter arrives with the keypad modifier set, so the simulated one carries it
    // too.
    QTest::keyClick(f, Qt::Key(enter),
                    enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    // Another field of the same tab to leave to.
    const int first = tabOf(name) == 0 ? 0 : tabOf(name) == 1 ? 6 : 13;
    // Takes the tab's first input, or the second when the first is the field under test. The
    // starts 0, 6 and 13 follow from the six forward and seven side inputs that precede the later
    // tabs.
    QLineEdit* neighbour = field(kInputFields[kInputFields[first] == name ? first + 1 : first]);
    if (next.empty()) {
        // The focus stays, and the text is not normalised yet.
        QCOMPARE(form()->focusWidget(), f);
        QCOMPARE(f->text(), afterEnter);
        QVERIFY(activate(form())); // after any message box
        QCOMPARE(QApplication::focusWidget(), f);
        QCOMPARE(snapshot() != before, runs);
        // Leaving the field for another one of the window.
        QTest::mouseClick(neighbour, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), neighbour);
    } else {
        // Enter has already moved the focus, so the field has been left. No command ran, hence no
        // message.
        QCOMPARE(QApplication::focusWidget(), field(next));
        QVERIFY(catcher.caught.empty());
    }
    QCOMPARE(f->text(), left);

    // A second normalisation changes nothing; an empty field, or one without
    // a number, shows 0.
    for (const QString& text : {left, QString(""), QString("abc")}) {
        // setText() puts the raw text in while the focus is elsewhere; the click in and the click
        // out then make a genuine leaving.
        f->setText(text);
        QTest::mouseClick(f, Qt::LeftButton);
        QTest::mouseClick(neighbour, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), neighbour);
        // A field that normalises keeps its own normalised text and turns both "" and "abc" into
        // "0". MM_B gives back all three texts untouched.
        QCOMPARE(f->text(), !normalised || text == left ? text : QString("0"));
    }
}

// Normalising belongs to moving between controls of the window. Losing the focus to another window
// or to a message box must leave the half-typed text alone, or users would find it rewritten on
// their return.
void GuiMainForm::leavingTheWindowDoesNotNormalise()
{
    typeInto(XXA_B, "7.50 m");
    // Another window takes the focus.
    QVERIFY(activate(shell_->menu()));
    QCOMPARE(field(XXA_B)->text(), QString("7.50 m"));
    QVERIFY(activate(form()));
    // A message box opening over the window: Enter in MM_B runs the side
    // intersection, whose angles do not close the half circle.
    typeInto(AA_B, "60");
    typeInto(BB_B, "70");
    typeInto(MM_B, "71");
    {
        MessageCatcher catcher;
        // The angles add up to 60 + 70 + 71 = 201 grads, one more than the 200 of a half circle,
        // so the command refuses them with a message box.
        testsupport::pressEnter(field(MM_B));
        QCOMPARE(catcher.texts(), QStringList{"ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ"});
    }
    // MM_B had the focus when the box opened and keeps its text, and the refused run has not
    // written BB_B back either.
    QCOMPARE(field(MM_B)->text(), QString("71"));
    QCOMPARE(field(BB_B)->text(), QString("70"));
    // Moving within the window normalises.
    QTest::mouseClick(field(XXA_B), Qt::LeftButton);
    QTest::mouseClick(field(YYA_B), Qt::LeftButton);
    QCOMPARE(field(XXA_B)->text(), QString("7.5"));
}

void GuiMainForm::resultFieldsCannotBeTypedInto()
{
    field(XXXM_B); // results of every tab
    for (ControlName name : kResultFields) {
        QLineEdit* f = field(name);
        QVERIFY(f->isReadOnly());
        form()->tabs()->setCurrentIndex(tabOf(name));
        // Read-only stops the user, not the program, so setText() still fills the field. The typed
        // 9, Backspace and Enter that follow must then leave this text as it is.
        f->setText("1028.95964597913");
        QTest::mouseClick(f, Qt::LeftButton);
        testsupport::typeText(f, "9");
        QTest::keyClick(f, Qt::Key_Backspace);
        testsupport::pressEnter(f);
        QCOMPARE(f->text(), QString("1028.95964597913"));
        // Leaving a result field does not rewrite it.
        QTest::mouseClick(form()->controls().find(Command1), Qt::NoButton);
        QCOMPARE(f->text(), QString("1028.95964597913"));
        // Its text can be selected and copied.
        f->selectAll();
        QCOMPARE(f->selectedText(), QString("1028.95964597913"));
    }
    // Uses the text that the loop above left in this field. Copying has to work even though the
    // field is read-only.
    QLineEdit* f = field(XXM1_B);
    form()->tabs()->setCurrentIndex(1);
    f->selectAll();
    f->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("1028.95964597913"));
}

void GuiMainForm::switchingTabsKeepsTexts()
{
    // The focus leaves the field it opened in for the tab row.
    QTabBar* bar = form()->tabs()->tabBar();
    // Clicks the tab that is already selected, so the focus moves to the row without a change of
    // page.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(QApplication::focusWidget(), bar);
    // XXA_B had the focus when the window opened; left empty, it was normalised to 0.
    QCOMPARE(field(XXA_B)->text(), QString("0"));
    QStringList texts;
    for (ControlName name : kInputFields + kResultFields) {
        // Each field gets a text of its own, so a mix-up between fields would be noticed. None of
        // them is a number, so a normalisation on the way would show as well. The focus rests on
        // the tab row, so no field is being left.
        texts << qs(name) + " text";
        field(name)->setText(texts.last());
    }
    // Starting from tab 1, each step goes to a different tab, and each tab is visited twice.
    for (int tab : {0, 2, 1, 0, 2, 1}) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QCOMPARE(form()->tabs()->currentIndex(), tab);
    }
    int i = 0;
    for (ControlName name : kInputFields + kResultFields)
        QCOMPARE(field(name)->text(), texts[i++]);
}

// Full inputs with their expected results, one row per tab. The inputs are listed in typing order,
// and the last must be a field in which Enter runs the command.
void GuiMainForm::enterRunsTheButtonsCommand_data()
{
    QTest::addColumn<Shown>("inputs"); // in the order typed
    QTest::addColumn<ControlName>("button");
    QTest::addColumn<Shown>("outputs");

    // The angle at M is 200 - 50 - 60 = 90 grads, up to rounding. DX_B and DY_B hold the first
    // solution minus the second: 1028.95964597913 - 1028.95954822795 = 0.00009775118.
    QTest::newRow("forward intersection")
        << Shown{{XA_B, "1000"}, {YA_B, "1000"}, {XB_B, "1100"},
                 {YB_B, "1050"}, {A_B, "50"},    {B_B, "60"}}
        << RUN1 << Shown{{LM, "89.9999988896835"},    {XM1_B, "1028.95964597913"},
                         {YM1_B, "1086.87874028272"}, {XM2_B, "1028.95954822795"},
                         {YM2_B, "1086.87857923367"}, {DX_B, "0.00009775118"},
                         {DY_B, "0.0001610491"}};
    // AA_B is left empty and is normalised to 0 when the focus goes on to MM_B, so 0 counts as the
    // angle to complete: 200 - 70 - 60 = 70 grads. The command writes both angles back, which is
    // why BB_B is among the outputs too.
    QTest::newRow("side intersection")
        << Shown{{XXA_B, "1000"}, {YYA_B, "1000"}, {XXB_B, "1100"}, {YYB_B, "1050"},
                 {BB_B, "70"},    {AA_B, ""},      {MM_B, "60"}}
        << RUN2 << Shown{{AA_B, "70.0000041561584"},   {BB_B, "69.999996567053"},
                         {XXM1_B, "1000.93484793668"}, {YYM1_B, "1123.13029461574"},
                         {XXM2_B, "1000.93464175358"}, {YYM2_B, "1123.13004665618"}};
    // The missing gamma completes the full circle of 400 grads: 400 - 129.1628 - 145.0897 =
    // 125.7475. LA, LB and LC are the angles of the triangle ABC and add up to 200 grads, up to
    // rounding.
    QTest::newRow("resection") << Shown{{XXXA_B, "500"},     {YYYA_B, "1000"},    {XXXB_B, "900"},
                                        {YYYB_B, "300"},     {XXXC_B, "100"},     {YYYC_B, "200"},
                                        {AAA_B, "129.1628"}, {BBB_B, "145.0897"}, {CCC_B, ""}}
                               << RUN3
                               << Shown{{CCC_B, "125.747501245466"},  {LA, "62.5666498800543"},
                                        {LB, "74.8667077779982"},     {LC, "62.5666422909488"},
                                        {XXXM_B, "479.999949731894"}, {YYYM_B, "500.000023272271"}};
}

void GuiMainForm::enterRunsTheButtonsCommand()
{
    QFETCH(Shown, inputs);
    QFETCH(ControlName, button);
    QFETCH(Shown, outputs);

    // Types the inputs and starts the computation with Enter in the last field or with the tab's
    // button. A check that fails in here ends the lambda, not the test.
    const auto run = [&](bool byEnter) {
        ControlName last;
        for (const auto& [name, text] : inputs) {
            last = name;
            typeInto(name, text);
        }
        // Created after the typing, so it records just what the computation itself shows; a
        // successful one shows nothing.
        MessageCatcher catcher;
        if (byEnter)
            testsupport::pressEnter(field(last));
        else
            QTest::mouseClick(form()->controls().find(button), Qt::LeftButton);
        QVERIFY(catcher.caught.empty());
        if (byEnter)
            QCOMPARE(form()->focusWidget(), field(last));
    };
    // Reads the controls named in outputs, in the same order, so the two lists can be compared
    // directly. Some outputs are labels and the others line edits, hence the cast.
    const auto shown = [&] {
        Shown texts;
        for (const auto& out : outputs) {
            QWidget* w = form()->controls().find(out.first);
            texts.append({out.first, qobject_cast<QLabel*>(w)
                                         ? qobject_cast<QLabel*>(w)->text()
                                         : qobject_cast<QLineEdit*>(w)->text()});
        }
        return texts;
    };
    run(true);
    const Shown byEnter = shown();
    QCOMPARE(byEnter, outputs);

    // The same inputs in a fresh window, computed with the button.
    QPointer<intersection::MainForm> first = form();
    first->close();
    // The old window must be gone first, since asking for the window while it is open gives back
    // the one already there, with its texts.
    QTRY_VERIFY(first.isNull());
    shell_->openIntersection();
    QVERIFY(QTest::qWaitForWindowActive(form()));
    run(false);
    QCOMPARE(shown(), byEnter);
}

// A refused run leaves no result of an earlier run beside the new inputs,
// on every tab: its result fields are emptied, and a computed angle shows
// this run's angle or, refused before it, none (".....?"). It changes no
// input field but the angles that it writes back before it refuses.
void GuiMainForm::refusalEmptiesTheResults_data()
{
    QTest::addColumn<Shown>("first");  // typed in this order, Enter in the last: results
    QTest::addColumn<Shown>("second"); // typed then, Enter in the last: refused
    QTest::addColumn<QString>("message");
    QTest::addColumn<Shown>("angles"); // the computed angles after it, "" for this run's angle

    const Shown forward{{XA_B, "1000"}, {YA_B, "1000"}, {XB_B, "1100"},
                        {YB_B, "1050"}, {A_B, "50"},    {B_B, "60"}};
    // 120 + 90 = 210 grads leaves no angle for M within the half circle of 200, so the run is
    // refused before an angle is shown and LM returns to its placeholder.
    QTest::newRow("forward, angles") << forward << Shown{{A_B, "120"}, {B_B, "90"}}
                                     << QString(says::kAngleError) << Shown{{LM, ".....?"}};
    // 100 + 100 = 200 grads: both rays stand at right angles to AB and run parallel. The angle at
    // M is worked out before this is found, so LM shows it.
    QTest::newRow("forward, parallel rays") << forward << Shown{{A_B, "100"}, {B_B, "100"}}
                                            << QString(says::kRaysDoNotMeet) << Shown{{LM, ""}};
    const Shown side{{XXA_B, "1000"}, {YYA_B, "1000"}, {XXB_B, "1100"}, {YYB_B, "1050"},
                     {BB_B, "70"},    {AA_B, ""},      {MM_B, "60"}};
    // After the first run AA_B and BB_B hold about 70 grads each, written back by the command.
    // With 61 in place of 60 the sum is 201, so changing MM_B alone is enough. The side tab has no
    // computed angle labels, hence the empty list.
    QTest::newRow("side, angles") << side << Shown{{MM_B, "61"}} << QString(says::kAngleError)
                                  << Shown{};
    QTest::newRow("side, parallel rays")
        << side << Shown{{AA_B, ""}, {MM_B, "200"}} << QString(says::kRaysDoNotMeet) << Shown{};
    const Shown resection{{XXXA_B, "500"},     {YYYA_B, "1000"},    {XXXB_B, "900"},
                          {YYYB_B, "300"},     {XXXC_B, "100"},     {YYYC_B, "200"},
                          {AAA_B, "129.1628"}, {BBB_B, "145.0897"}, {CCC_B, ""}};
    // 100 + 150 + 160 = 410 grads where a full circle has 400, so the run stops before it reaches
    // the triangle's angles.
    QTest::newRow("resection, angles")
        << resection << Shown{{AAA_B, "100"}, {BBB_B, "150"}, {CCC_B, "160"}}
        << QString(says::kAngleError) << Shown{{LA, "....?"}, {LB, ".....?"}, {LC, ".....?"}};
    // 300 + 50 + 50 = 400 grads, so the angle check passes and the geometry has to refuse. A, B
    // and C lie on the circle of radius 100 about 0, 0; for a point on the circle through the
    // three known points a resection has no unique solution.
    QTest::newRow("resection, on the danger circle")
        << resection
        << Shown{{XXXA_B, "0"}, {YYYA_B, "100"}, {XXXB_B, "100"}, {YYYB_B, "0"}, {XXXC_B, "-100"},
                 {YYYC_B, "0"}, {AAA_B, "300"},  {BBB_B, "50"},   {CCC_B, "50"}}
        << QString(says::kDangerCircle) << Shown{{LA, ""}, {LB, ""}, {LC, ""}};
}

// Runs a successful computation, then a refused one in the same window, and compares what is left
// of the first.
void GuiMainForm::refusalEmptiesTheResults()
{
    QFETCH(Shown, first);
    QFETCH(Shown, second);
    QFETCH(QString, message);
    QFETCH(Shown, angles);
    const int tab = tabOf(first.first().first);
    const std::span<const ControlName> tabs[] = {kForwardResults, kSideResults, kResectionResults};
    const QList<ControlName> results = joined({tabs[tab]});

    for (const auto& [name, text] : first)
        typeInto(name, text);
    testsupport::pressEnter(field(first.last().first));
    // The result fields must be filled at this point; otherwise finding them empty later would
    // prove nothing.
    for (ControlName f : results)
        QVERIFY2(!field(f)->text().isEmpty(), qPrintable(qs(f)));
    QMap<QString, QString> before; // the computed angles shown
    for (const auto& [name, text] : angles)
        before[qs(name)] = label(name)->text();

    for (const auto& [name, text] : second)
        typeInto(name, text);
    // The input texts as they stand just before the refused run, with earlier normalisations
    // already included.
    QStringList typed;
    for (ControlName f : kInputFields)
        typed << field(f)->text();
    MessageCatcher catcher;
    testsupport::pressEnter(field(second.last().first));
    QCOMPARE(catcher.texts(), QStringList{message});
    for (ControlName f : results)
        QVERIFY2(field(f)->text().isEmpty(), qPrintable(qs(f)));
    for (const auto& [name, text] : angles) {
        const QString now = label(name)->text();
        // An empty expectation means an angle of the refused run itself: it must be a number, not
        // the placeholder, and must differ from what the first run showed.
        if (text.isEmpty())
            QVERIFY2(now != before[qs(name)] && !now.contains('?'), qPrintable(now));
        else
            QCOMPARE(now, text);
    }
    QStringList after;
    for (ControlName f : kInputFields)
        after << field(f)->text();
    // The angles that the side intersection and the resection rewrite from their stored values.
    // The forward angles A_B and B_B are absent, as they must never change.
    const QList<ControlName> writtenBack{AA_B, BB_B, AAA_B, BBB_B, CCC_B};
    // After an angle error no input may differ, since that check comes before the writing back.
    // After the other refusals the five angle fields are exempt and the rest must be as typed.
    for (qsizetype i = 0; i < kInputFields.size(); ++i)
        if (message == says::kAngleError || !writtenBack.contains(kInputFields[i]))
            QCOMPARE(after[i], typed[i]);
}

// The label is 49 pixels wide for its placeholder, too narrow for the 16 characters of a computed
// angle. It has to grow to the left: its right edge stays fixed so that it does not run into the
// unit printed after it.
void GuiMainForm::longComputedAngleStaysBeforeItsUnit()
{
    QLabel* lm = label(LM);
    const int right = lm->geometry().right();
    typeInto(A_B, "50");
    typeInto(B_B, "60");
    MessageCatcher catcher; // A and B coincide: messages
    testsupport::pressEnter(field(B_B));
    QCOMPARE(lm->text(), QString("89.9999988896835"));
    QVERIFY(lm->width() >= lm->sizeHint().width());
    QCOMPARE(lm->geometry().right(), right);
}

void GuiMainForm::pastingAMegabyte()
{
    // A field takes what it can hold of a pasted megabyte of digits: a
    // number beyond the double range, which reads as the largest double.
    QApplication::clipboard()->setText(QString(1 << 20, '7'));
    QLineEdit* x = field(XXA_B);
    QTest::mouseClick(x, Qt::LeftButton);
    x->paste();
    // The field may cut the text short, but more than 1000 digits still lie far beyond the double
    // range, which ends at about 1.8E+308, a number of 309 digits.
    QVERIFY(x->text().size() > 1000);
    // Enter moves the focus to the next field, and that is what normalises this one.
    testsupport::pressEnter(x);
    QCOMPARE(x->text(), QString("1.79769313486232E+308"));
    for (const auto& [name, text] : Shown{{YYA_B, "1000"},
                                          {XXB_B, "1100"},
                                          {YYB_B, "1050"},
                                          {AA_B, ""},
                                          {MM_B, "60"},
                                          {BB_B, "70"}})
        typeInto(name, text);
    MessageCatcher catcher;
    // BB_B was typed last and its own Enter runs nothing, so the key is sent to MM_B. The huge
    // coordinate passes as an input, but the computation cannot be completed with it.
    testsupport::pressEnter(field(MM_B));
    QCOMPARE(catcher.texts(), QStringList{"ΑΔΥΝΑΤΟΣ ΥΠΟΛΟΓΙΣΜΟΣ"});
    // Skips the six forward results and takes the six of the side intersection.
    for (ControlName f : kResultFields.mid(6, 6))
        QVERIFY(field(f)->text().isEmpty());
    QVERIFY(activate(form()));
}

void GuiMainForm::screenReadersCanNameEveryControl()
{
    // Comparing with an empty list, not testing a flag, makes a failure print the controls
    // concerned.
    QCOMPARE(testsupport::unspokenControls(form()), QStringList());
    // Within a tab no two fields share a name.
    for (int tab = 0; tab < 3; ++tab) {
        QStringList names;
        for (auto* f : form()->tabs()->page(tab)->findChildren<QLineEdit*>())
            names << testsupport::spokenName(f);
        // A set drops duplicates, so equal sizes mean that the names are distinct. Names may
        // repeat on different tabs, as the user meets one tab at a time.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }
    QCOMPARE(testsupport::spokenName(field(CCC_B)), QString("γωνία γ"));
    QCOMPARE(testsupport::spokenName(field(XXM2_B)), QString("Χ του Μ, επίλυση με γωνία β"));
    QCOMPARE(testsupport::spokenName(label(LB)), QString("γωνία τριγώνου στο Β"));
}

void GuiMainForm::captionsShowWhole() { QCOMPARE(testsupport::cutCaptions(form()), QStringList()); }

void GuiMainForm::longResultShowsItsLeadingDigits()
{
    // A result wider than its field shows its first digits, not its last.
    for (const auto& [name, text] : Shown{{XA_B, "412345.678123"},
                                          {YA_B, "4523456.789456"},
                                          {XB_B, "412375.12"},
                                          {YB_B, "4523460.25"},
                                          {A_B, "50"},
                                          {B_B, "60"}})
        typeInto(name, text);
    testsupport::pressEnter(field(B_B));
    for (ControlName f : kResultFields.mid(0, 4)) {
        QLineEdit* result = field(f);
        // Makes sure that the result is long; with a short text the cursor check would say nothing
        // about which end is shown.
        QVERIFY2(result->text().size() >= 15, qPrintable(result->text()));
        // A line edit scrolls to keep its cursor in view, so a cursor at 0 shows the start of the
        // text. With the cursor at the end, the leading digits of a large coordinate would be cut
        // off and the number misread.
        QCOMPARE(result->cursorPosition(), 0);
    }
}

void GuiMainForm::contextMenuDoesNotNormalise()
{
    // A field's own context menu takes the focus for a moment: the field is
    // not left for another control of the window, so it keeps its text.
    typeInto(XXA_B, "7.50 m");
    QLineEdit* f = field(XXA_B);
    // The event is built by hand and sent straight to the field, with the position given both in
    // the field and on the screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), f->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f, &event);
    // A QPointer, because the menu may be deleted once it closes; the wait below accepts either a
    // deleted or a hidden menu.
    QPointer<QWidget> menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    QCOMPARE(f->text(), QString("7.50 m"));
    menu->close();
    QTRY_VERIFY(menu.isNull() || !menu->isVisible());
    // The focus comes back through the event loop, so the test has to wait for it.
    QTRY_COMPARE(QApplication::focusWidget(), f);
    QCOMPARE(f->text(), QString("7.50 m"));
    // Leaving it for another field still normalises.
    QTest::mouseClick(field(YYA_B), Qt::LeftButton);
    QCOMPARE(f->text(), QString("7.5"));
}

// B_B gets "60.0" and not "60" so that its normalisation is visible. Enter leaves the focus and
// the text as they are; only the later click on the label takes the focus away.
void GuiMainForm::computedAngleCanBeSelectedAndCopied()
{
    for (const auto& [name, text] : Shown{{XA_B, "1000"},
                                          {YA_B, "1000"},
                                          {XB_B, "1100"},
                                          {YB_B, "1050"},
                                          {A_B, "50"},
                                          {B_B, "60.0"}})
        typeInto(name, text);
    testsupport::pressEnter(field(B_B));
    QLabel* lm = label(LM);
    QCOMPARE(lm->text(), QString("89.9999988896835"));
    // A drag across it with the mouse selects it.
    const int y = lm->height() / 2;
    QTest::mousePress(lm, Qt::LeftButton, {}, QPoint(lm->width() - 1, y));
    // A move counts as a drag only if the event says that the left button is held, so it is built
    // by hand with that button among those pressed. It runs from the right edge back to x = 1,
    // across the whole text.
    QMouseEvent drag(QEvent::MouseMove, QPointF(1, y), lm->mapToGlobal(QPointF(1, y)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(lm, &drag);
    QTest::mouseRelease(lm, Qt::LeftButton, {}, QPoint(1, y));
    QCOMPARE(lm->selectedText(), QString("89.9999988896835"));
    // Ctrl+C copies it, as in a result field; the click took the focus, as a
    // click into a result field does, and the field left was normalised.
    QCOMPARE(QApplication::focusWidget(), lm);
    QCOMPARE(field(B_B)->text(), QString("60"));
    // Emptied first, so that the text found afterwards must come from Ctrl+C.
    QApplication::clipboard()->clear();
    QTest::keyClick(lm, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("89.9999988896835"));
    QCOMPARE(lm->text(), QString("89.9999988896835"));
}

// The keyboard reaches the computed angles: Tab goes from the last result of
// their tab through them to the exit button, Shift+Tab back. The focus on
// one shows (how well, on every Tab stop: test_gui_focus).
void GuiMainForm::computedAnglesAreTabStops_data()
{
    QTest::addColumn<QList<ControlName>>("order");
    // The side intersection has no row, because its completed angles appear in input fields, not
    // in labels.
    QTest::newRow("forward intersection") << QList<ControlName>{DY_B, LM, Command1};
    QTest::newRow("resection") << QList<ControlName>{YYYM_B, LA, LB, LC, Command1};
}

// Walks the given order forwards with Tab and back with Shift+Tab. Nothing is computed first, so
// the labels must be reachable while they still show their placeholders.
void GuiMainForm::computedAnglesAreTabStops()
{
    QFETCH(QList<ControlName>, order);
    form()->tabs()->setCurrentIndex(tabOf(order.first()));
    QWidget* first = form()->controls().find(order.first());
    first->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), first);
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget* at = QApplication::focusWidget();
        // Null for the exit button, which is not a ResultLabel; the comparison of pictures is then
        // skipped.
        QLabel* angle = qobject_cast<ResultLabel*>(form()->controls().find(order[i]));
        // Has to be taken before the Tab key: a difference from the picture taken afterwards is
        // what proves that the focus is visible.
        const QImage unfocused = angle ? angle->grab().toImage() : QImage();
        QTest::keyClick(at, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), qs(order[i]));
        if (angle)
            QVERIFY(angle->grab().toImage() != unfocused);
    }
    // The focus is on the last control now, so the way back begins at the one before it.
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), qs(order[i]));
    }
}

// A computation that finishes with its results is told to a screen reader,
// with its first result, while the focus stays where it was; a refused one
// tells nothing. The notice is none of the window's controls.
void GuiMainForm::finishedComputationIsAnnounced_data()
{
    QTest::addColumn<Shown>("inputs");  // in the order typed; Enter in the last
    QTest::addColumn<QString>("title"); // empty: nothing told
    QTest::addColumn<QString>("text");

    QTest::newRow("forward intersection") << Shown{{XA_B, "1000"}, {YA_B, "1000"}, {XB_B, "1100"},
                                                   {YB_B, "1050"}, {A_B, "50"},    {B_B, "60"}}
                                          << "ΥΠΟΛΟΓΙΣΜΟΣ ΕΜΠΡΟΣΘΟΤΟΜΙΑΣ"
                                          << "Χ του Μ, επίλυση με γωνία α 1028.95964597913";
    // Here the first result told is that of the solution with beta. An angle that the command
    // completed follows after a semicolon, 200 - 70 - 60 = 70 grads; the next two rows cover the
    // other angle completed, and none.
    QTest::newRow("side intersection, the solution with beta first")
        << Shown{{XXA_B, "1000"}, {YYA_B, "1000"}, {XXB_B, "1100"}, {YYB_B, "1050"},
                 {BB_B, "70"},    {AA_B, ""},      {MM_B, "60"}}
        << "ΥΠΟΛΟΓΙΣΜΟΣ ΠΛΑΓΙΟΤΟΜΙΑΣ"
        << "Χ του Μ, επίλυση με γωνία β 1000.93464175358; γωνία α 70.0000041561584";
    QTest::newRow("side intersection, beta completed")
        << Shown{{XXA_B, "1000"}, {YYA_B, "1000"}, {XXB_B, "1100"}, {YYB_B, "1050"},
                 {BB_B, ""},      {AA_B, "70"},    {MM_B, "60"}}
        << "ΥΠΟΛΟΓΙΣΜΟΣ ΠΛΑΓΙΟΤΟΜΙΑΣ"
        << "Χ του Μ, επίλυση με γωνία β 1000.93464777084; γωνία β 70.0000041561584";
    QTest::newRow("side intersection, no angle completed")
        << Shown{{XXA_B, "1000"}, {YYA_B, "1000"}, {XXB_B, "1100"}, {YYB_B, "1050"},
                 {BB_B, "70"},    {AA_B, "70"},    {MM_B, "60"}}
        << "ΥΠΟΛΟΓΙΣΜΟΣ ΠΛΑΓΙΟΤΟΜΙΑΣ"
        << "Χ του Μ, επίλυση με γωνία β 1000.93465635092";
    QTest::newRow("resection") << Shown{{XXXA_B, "500"},     {YYYA_B, "1000"},    {XXXB_B, "900"},
                                        {YYYB_B, "300"},     {XXXC_B, "100"},     {YYYC_B, "200"},
                                        {AAA_B, "129.1628"}, {BBB_B, "145.0897"}, {CCC_B, ""}}
                               << "ΥΠΟΛΟΓΙΣΜΟΣ ΟΠΙΣΘΟΤΟΜΙΑΣ"
                               << "Χ του Μ 479.999949731894";
    // A and B coincide: no solution, the results emptied, and messages.
    QTest::newRow("without a solution") << Shown{{A_B, "50"}, {B_B, "60"}} << ""
                                        << "";
    // 120 + 90 = 210 grads, refused by the angle check.
    QTest::newRow("refused angles") << Shown{{A_B, "120"}, {B_B, "90"}} << ""
                                    << "";
}

void GuiMainForm::finishedComputationIsAnnounced()
{
    QFETCH(Shown, inputs);
    QFETCH(QString, title);
    QFETCH(QString, text);
    for (const auto& [name, typed] : inputs)
        typeInto(name, typed);
    QLineEdit* last = field(inputs.last().first);
    {
        MessageCatcher catcher;
        testsupport::pressEnter(last);
    }
    // The notice must not take the focus from the field in which Enter was pressed.
    QCOMPARE(form()->focusWidget(), last);
    QAccessibleInterface* notice = form()->announcement().accessibleInterface();
    QVERIFY(notice);
    QCOMPARE(notice->role(), QAccessible::Notification);
    // The title is exposed as the accessible name and the result as the description. For a run
    // without results both must be empty, though the interface itself is still there.
    QCOMPARE(notice->text(QAccessible::Name), title);
    QCOMPARE(notice->text(QAccessible::Description), text);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form());
    QCOMPARE(notice->parent(), window);
    // The notice names the window as its parent, yet the window does not list it among its
    // children, so a reader going through the controls does not come across it.
    QCOMPARE(window->indexOfChild(notice), -1);
}

// The line counts are the title plus one line per field and computed angle: 1 + 6 inputs + 1 angle
// + 6 results = 14 for the forward tab, 1 + 7 + 6 = 14 for the side tab, and 1 + 9 + 3 + 2 = 15
// for the resection.
void GuiMainForm::recordOfEachTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<ControlName>("typedInto");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("among"); // lines the record holds, the title first

    QTest::newRow("ΕΜΠΡΟΣΘΟΤΟΜΙΑ") << 0 << XA_B << 14
                                   << QStringList{"ΥΠΟΛΟΓΙΣΜΟΣ ΕΜΠΡΟΣΘΟΤΟΜΙΑΣ", "Χ του Α\t7.50 m",
                                                  "γωνία στο Μ\t.....?", "σφάλμα ΔΥ\t"};
    QTest::newRow("ΠΛΑΓΙΟΤΟΜΙΑ") << 1 << MM_B << 14
                                 << QStringList{"ΥΠΟΛΟΓΙΣΜΟΣ ΠΛΑΓΙΟΤΟΜΙΑΣ", "γωνία μ\t7.50 m",
                                                "γωνία β\t"};
    QTest::newRow("ΟΠΙΣΘΟΤΟΜΙΑ") << 2 << CCC_B << 15
                                 << QStringList{"ΥΠΟΛΟΓΙΣΜΟΣ ΟΠΙΣΘΟΤΟΜΙΑΣ", "γωνία γ\t7.50 m",
                                                "γωνία τριγώνου στο Α\t....?",
                                                "γωνία τριγώνου στο Γ\t.....?"};
}

// Copies the record with Ctrl+Shift+C from a field that is still being edited, so the record must
// show the text as typed, "7.50 m", not its normalised number.
void GuiMainForm::recordOfEachTab()
{
    QFETCH(int, tab);
    QFETCH(ControlName, typedInto);
    QFETCH(int, lines);
    QFETCH(QStringList, among);

    typeInto(typedInto, "7.50 m");
    QApplication::clipboard()->clear();
    QTest::keyClick(field(typedInto), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList record = QApplication::clipboard()->text().split('\n');
    // Splitting at the line ends yields an empty piece after the last one, hence one more than the
    // number of lines.
    QCOMPARE(record.size(), lines + 1); // the last line ends too
    QCOMPARE(record.first(), among.first());
    // QStringList::contains() matches whole lines, so an expected line that ends in a tab also
    // proves that its value is empty.
    for (const QString& line : among)
        QVERIFY2(record.contains(line), qPrintable(line));
    // Nothing in the window changes: the field keeps its text and the focus.
    QCOMPARE(field(typedInto)->text(), QString("7.50 m"));
    QCOMPARE(QApplication::focusWidget(), field(typedInto));
    QCOMPARE(form()->tabs()->currentIndex(), tab);
}

void GuiMainForm::recordAsTextAndAsTable()
{
    // Two flavours of the tab's record on the clipboard: the plain text, and
    // the HTML table, in which a number carries its value and a text is
    // marked as text.
    typeInto(XXA_B, "412345.678");
    typeInto(MM_B, "7.50 m");
    QApplication::clipboard()->clear();
    QTest::keyClick(field(MM_B), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasText() && copied->hasHtml());
    const QString text = copied->text();
    // The line after the title shows the format: caption, tab, value.
    QVERIFY(text.startsWith("ΥΠΟΛΟΓΙΣΜΟΣ ΠΛΑΓΙΟΤΟΜΙΑΣ\nΧ του Α\t412345.678\n"));
    QVERIFY(text.contains("\nγωνία μ\t7.50 m\n"));
    // Builds the record again from the window's controls, which the copying has not changed, and
    // expects both clipboard flavours to match it exactly.
    const Record shown = intersection::sideRecord(ui::WidgetForm(form()->controls()));
    QCOMPARE(text, QString::fromStdString(shown.toText()));
    QCOMPARE(copied->html(), QString::fromStdString(shown.toHtml()));
    // A number cell carries its value in attributes for spreadsheet programs, so they need not
    // interpret the visible digits.
    QVERIFY(copied->html().contains(
        R"(<td sdval="412345.678" sdnum="1033;" x:num="412345.678">412345.678</td>)"));
    // "7.50 m" has a unit and is no plain number, so its cell is marked as text and a spreadsheet
    // leaves it as written.
    QVERIFY(copied->html().contains(
        R"(<td sdnum="1033;0;@" style="mso-number-format:'\@'">7.50 m</td>)"));
    // As the other programs read it: UTF-8 under the HTML type.
    QCOMPARE(copied->data("text/html"), copied->html().toUtf8());
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(GuiMainForm)
#include "test_gui_main_form.moc"
