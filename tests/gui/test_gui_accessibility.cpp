// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader reads of every named control of the three windows and
// of the message boxes, through Qt's accessibility interfaces, on Qt's
// offscreen platform: its role, its name, and its value after a computation.
#include "intersection/main_form.h"
#include "intersection/main_form_controls.h"
#include "shell/menu_controls.h"
#include "shell/shell.h"
#include "support/gui.h"
#include "support/names.h"
#include "tin/tin_controls.h"
#include "tin/tin_window.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/line_widget.h"
#include "ui/widgets/result_label.h"
#include "ui/widgets/tab_control.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace veltrix;
namespace mc = veltrix::shell::controls;
namespace tc = veltrix::tin::controls;
namespace ic = veltrix::intersection::controls;

namespace {

enum class Window { Menu, Tin, Intersection, ErrorBox, AboutBox };

struct Heard {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString value;
    QString description;
    QString text; // through the text interface, when there is one
    bool hasText = false;
};

Heard hear(QAccessibleInterface* a)
{
    Heard h;
    if (!a)
        return h;
    h.role = a->role();
    h.name = a->text(QAccessible::Name);
    h.value = a->text(QAccessible::Value);
    h.description = a->text(QAccessible::Description);
    if (QAccessibleTextInterface* t = a->textInterface()) {
        h.hasText = true;
        h.text = t->text(0, t->characterCount());
    }
    return h;
}

// The interface itself if it has the role, or the first of its descendants
// that has it.
QAccessibleInterface* withRole(QAccessibleInterface* a, QAccessible::Role role)
{
    if (!a || a->role() == role)
        return a;
    for (int i = 0; i < a->childCount(); ++i)
        if (QAccessibleInterface* found = withRole(a->child(i), role))
            return found;
    return nullptr;
}

// What a screen reader hears of a part of the modal box that open() shows:
// the box, or the first of its parts with the role. The box is then closed
// with its OK button, as a user would.
Heard hearInBox(const std::function<void()>& open, QAccessible::Role role)
{
    Heard heard;
    const testsupport::ExpectedBoxes expected;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        heard = hear(withRole(QAccessible::queryAccessibleInterface(box), role));
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    open();
    return heard;
}

// The widgets that a screen reader meets as the children of a container.
QList<QObject*> childrenHeard(QAccessibleInterface* container)
{
    QList<QObject*> children;
    for (int i = 0; i < container->childCount(); ++i)
        children.append(container->child(i)->object());
    return children;
}

} // namespace

Q_DECLARE_METATYPE(Window)

class GuiAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { shell_.reset(); }

    void everyControl_data();
    void everyControl();
    void containersHoldWhatTheyShow_data();
    void containersHoldWhatTheyShow();
    void tabControlHoldsTheCurrentPage_data();
    void tabControlHoldsTheCurrentPage();
    void tabRowListsItsTabs();
    void textsComeInOneGreekRun_data();
    void textsComeInOneGreekRun();
    void resultsAreReadOnly_data();
    void resultsAreReadOnly();
    void openingFocusesTheFirstFieldAlone();

private:
    const ui::Controls& controlsOf(Window w) const
    {
        if (w == Window::Menu)
            return shell_->menu()->controls();
        if (w == Window::Tin)
            return shell_->tin()->controls();
        return shell_->intersection()->controls();
    }

    std::unique_ptr<shell::Shell> shell_;
};

// All three windows open; the TIN window, the forward intersection and the
// resection have each computed a worked example, and the side intersection
// tab holds angles that it refuses.
void GuiAccessibility::initTestCase()
{
    shell_ = std::make_unique<shell::Shell>();
    shell_->start();
    shell_->openTin();
    shell_->openIntersection();
    const auto type = [](const ui::Controls& c, ControlName name, const char* text) {
        c.get<QLineEdit>(name)->setText(QString::fromUtf8(text));
    };
    const char* tinTyped[] = {"412345.678", "4523456.789", "123.456", "412375.12",
                              "4523460.25", "124.98",      "412360",  "4523490.5",
                              "126.1",      "412360",      "4523465"};
    for (int i = 0; i < 11; ++i)
        type(controlsOf(Window::Tin), tc::kInputs[i], tinTyped[i]);
    controlsOf(Window::Tin).get<QPushButton>(tc::Command1)->click();

    const ui::Controls& c = controlsOf(Window::Intersection);
    const char* forward[] = {"1000", "1000", "1100", "1050", "50", "60"};
    for (int i = 0; i < 6; ++i)
        type(c, ic::kForwardInputs[i], forward[i]);
    shell_->intersection()->runForward();
    const char* resection[] = {"500", "1000",     "900",      "300", "100",
                               "200", "129.1628", "145.0897", ""};
    for (int i = 0; i < 9; ++i)
        type(c, ic::kResectionInputs[i], resection[i]);
    shell_->intersection()->runResection();
    const char* side[] = {"1000", "1000", "1100", "1050", "60", "71", "70"};
    for (int i = 0; i < 7; ++i)
        type(c, ic::kSideInputs[i], side[i]);
}

void GuiAccessibility::everyControl_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<ControlName>("control"); // none: the window itself, or a part of a box
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value"); // null: not looked at

    const auto row = [](const char* window, Window w, ControlName control, QAccessible::Role role,
                        const char* name, const char* value = nullptr) {
        const bool box = w == Window::ErrorBox || w == Window::AboutBox;
        const QByteArray part =
            !control.empty() ? QByteArray(control.c_str())
            : box            ? QByteArray(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role))
                             : QByteArray("window");
        QTest::addRow("%s %s", window, part.constData())
            << w << control << int(role) << QString::fromUtf8(name)
            << (value ? QString::fromUtf8(value) : QString());
    };
    const auto menu = [&](ControlName c, QAccessible::Role r, const char* n) {
        row("menu", Window::Menu, c, r, n);
    };
    const auto tin = [&](ControlName c, QAccessible::Role r, const char* n,
                         const char* v = nullptr) { row(tc::y.c_str(), Window::Tin, c, r, n, v); };
    const auto main = [&](ControlName c, QAccessible::Role r, const char* n,
                          const char* v = nullptr) {
        row(ic::Main_Form.c_str(), Window::Intersection, c, r, n, v);
    };
    using A = QAccessible;
    const ControlName window{};

    // clang-format off
    // The start menu: a frame; its title bar shows no text, but it has a name.
    menu(window, A::Window, "Veltrix");
    menu(mc::Label1, A::StaticText, "Veltrix 1.01");
    menu(mc::Picture1, A::Graphic, "λογότυπο του Veltrix");
    menu(mc::Command1, A::PushButton, "ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΣΕ ΤΙΝ");
    menu(mc::Command2, A::PushButton, "ΕΠΙΛΥΣΗ  ΑΛΛΗΛΟΤΟΜΙΩΝ ");
    menu(mc::Command4, A::PushButton, "about...");

    // The TIN window keeps its title as its name.
    tin(window, A::Window, "Υπολογισμός Υψομέτρου ΤΙΝ");
    tin(tc::Label18, A::StaticText, "ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΤΙΝ");
    tin(tc::Command4, A::PushButton, "about...");
    tin(tc::Label1, A::StaticText, "ΣΗΜΕΙΟ 1 ");
    tin(tc::Label5, A::StaticText, "Χ");
    tin(tc::Label6, A::StaticText, "Υ");
    tin(tc::Label7, A::StaticText, "Ζ");
    tin(tc::Text1, A::EditableText, "Χ του σημείου 1", "412345.678");
    tin(tc::Text2, A::EditableText, "Υ του σημείου 1");
    tin(tc::Text3, A::EditableText, "Ζ του σημείου 1");
    tin(tc::Label2, A::StaticText, "ΣΗΜΕΙΟ 2 ");
    tin(tc::Label8, A::StaticText, "Χ");
    tin(tc::Label9, A::StaticText, "Υ");
    tin(tc::Label10, A::StaticText, "Ζ");
    tin(tc::Text4, A::EditableText, "Χ του σημείου 2");
    tin(tc::Text5, A::EditableText, "Υ του σημείου 2");
    tin(tc::Text6, A::EditableText, "Ζ του σημείου 2");
    tin(tc::tri, A::StaticText, "T I N");
    tin(tc::Label4, A::StaticText, "ΣΗΜΕΙΟ 4 ");
    tin(tc::Label14, A::StaticText, "Χ");
    tin(tc::Label15, A::StaticText, "Υ");
    tin(tc::Text10, A::EditableText, "Χ του σημείου 4");
    tin(tc::Text11, A::EditableText, "Υ του σημείου 4");
    tin(tc::Label17, A::StaticText, "ΖΗΤΟΥΜΕΝΟ");
    tin(tc::Label16, A::StaticText, "Ζ");
    tin(tc::Text12, A::EditableText, "ζητούμενο Ζ", "124.585120401099");
    tin(tc::Command1, A::PushButton, "ΥΠΟΛΟΓΙΣΜΟΣ");
    tin(tc::Command2, A::PushButton, "ΝΕΟΣ ΥΠΟΛΟΙΣΜΟΣ");
    tin(tc::Label3, A::StaticText, "ΣΗΜΕΙΟ 3");
    tin(tc::Label11, A::StaticText, "Χ");
    tin(tc::Label12, A::StaticText, "Υ");
    tin(tc::Label13, A::StaticText, "Ζ");
    tin(tc::Text7, A::EditableText, "Χ του σημείου 3");
    tin(tc::Text8, A::EditableText, "Υ του σημείου 3");
    tin(tc::Text9, A::EditableText, "Ζ του σημείου 3");
    tin(tc::Command3, A::PushButton, "ΕΞΟΔΟΣ");

    // The intersection window: its title bar shows no text, but it has a
    // name; every frame has its own caption; the computed angles keep their
    // meaning as their names and give their values, as read-only texts.
    main(window, A::Window, "ΕΠΙΛΥΣΗ ΑΛΛΗΛΟΤΟΜΙΩΝ");
    main(ic::SSTab1, A::Client, "");
    main(ic::Tab0, A::Client, "");
    main(ic::Tab1, A::Client, "");
    main(ic::Tab2, A::Client, "");
    main(ic::Command1, A::PushButton, "έξοδος");
    // tab 0
    main(ic::Frame1, A::Grouping, "ΔΕΔΟΜΕΝΑ");
    main(ic::XA_B, A::EditableText, "Χ του Α", "1000");
    main(ic::YA_B, A::EditableText, "Υ του Α");
    main(ic::XB_B, A::EditableText, "Χ του Β");
    main(ic::YB_B, A::EditableText, "Υ του Β");
    main(ic::A_B, A::EditableText, "γωνία α");
    main(ic::B_B, A::EditableText, "γωνία β");
    main(ic::LM, A::EditableText, "γωνία στο Μ", "89.9999988896835");
    main(ic::RUN1, A::PushButton, "ΥΠΟΛΟΓΙΣΜΟΣ");
    main(ic::Frame3, A::Grouping, "ΑΠΟΤΕΛΕΣΜΑΤΑ");
    main(ic::Frame4, A::Grouping, "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ α");
    main(ic::Frame5, A::Grouping, "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ β");
    main(ic::Frame6, A::Grouping, "ΣΦΑΛΜΑ");
    main(ic::XM1_B, A::EditableText, "Χ του Μ, επίλυση με γωνία α", "1028.95964597913");
    main(ic::YM1_B, A::EditableText, "Υ του Μ, επίλυση με γωνία α", "1086.87874028272");
    main(ic::XM2_B, A::EditableText, "Χ του Μ, επίλυση με γωνία β", "1028.95954822795");
    main(ic::YM2_B, A::EditableText, "Υ του Μ, επίλυση με γωνία β", "1086.87857923367");
    main(ic::DX_B, A::EditableText, "σφάλμα ΔΧ", "0.00009775118");
    main(ic::DY_B, A::EditableText, "σφάλμα ΔΥ", "0.0001610491");
    // tab 1
    main(ic::Frame13, A::Grouping, "ΔΕΔΟΜΕΝΑ");
    main(ic::XXA_B, A::EditableText, "Χ του Α");
    main(ic::YYA_B, A::EditableText, "Υ του Α");
    main(ic::XXB_B, A::EditableText, "Χ του Β");
    main(ic::YYB_B, A::EditableText, "Υ του Β");
    main(ic::AA_B, A::EditableText, "γωνία α");
    main(ic::MM_B, A::EditableText, "γωνία μ");
    main(ic::BB_B, A::EditableText, "γωνία β");
    main(ic::RUN2, A::PushButton, "ΥΠΟΛΟΓΙΣΜΟΣ");
    main(ic::Frame7, A::Grouping, "ΑΠΟΤΕΛΕΣΜΑΤΑ");
    main(ic::Frame10, A::Grouping, "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ β");
    main(ic::Frame12, A::Grouping, "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ α");
    main(ic::Frame9, A::Grouping, "ΣΦΑΛΜΑ");
    main(ic::XXM2_B, A::EditableText, "Χ του Μ, επίλυση με γωνία β");
    main(ic::YYM2_B, A::EditableText, "Υ του Μ, επίλυση με γωνία β");
    main(ic::XXM1_B, A::EditableText, "Χ του Μ, επίλυση με γωνία α");
    main(ic::YYM1_B, A::EditableText, "Υ του Μ, επίλυση με γωνία α");
    main(ic::DXX_B, A::EditableText, "σφάλμα ΔΧ");
    main(ic::DYY_B, A::EditableText, "σφάλμα ΔΥ");
    // tab 2
    main(ic::Frame16, A::Grouping, "ΔΕΔΟΜΕΝΑ");
    main(ic::XXXA_B, A::EditableText, "Χ του Α");
    main(ic::YYYA_B, A::EditableText, "Υ του Α");
    main(ic::XXXB_B, A::EditableText, "Χ του Β");
    main(ic::YYYB_B, A::EditableText, "Υ του Β");
    main(ic::XXXC_B, A::EditableText, "Χ του Γ");
    main(ic::YYYC_B, A::EditableText, "Υ του Γ");
    main(ic::AAA_B, A::EditableText, "γωνία α");
    main(ic::BBB_B, A::EditableText, "γωνία β");
    main(ic::CCC_B, A::EditableText, "γωνία γ", "125.747501245466");
    main(ic::LA, A::EditableText, "γωνία τριγώνου στο Α", "62.5666498800543");
    main(ic::LB, A::EditableText, "γωνία τριγώνου στο Β", "74.8667077779982");
    main(ic::LC, A::EditableText, "γωνία τριγώνου στο Γ", "62.5666422909488");
    main(ic::RUN3, A::PushButton, "ΥΠΟΛΟΓΙΣΜΟΣ");
    main(ic::Frame8, A::Grouping, "ΑΠΟΤΕΛΕΣΜΑΤΑ");
    main(ic::XXXM_B, A::EditableText, "Χ του Μ", "479.999949731894");
    main(ic::YYYM_B, A::EditableText, "Υ του Μ", "500.000023272271");

    // A message box is read with its title as its name and its message as
    // its value, and its message as a text of its own.
    row("error box", Window::ErrorBox, window, A::AlertMessage, "ΥΠΟΛΟΓΙΣΜΟΣ ΠΛΑΓΙΟΤΟΜΙΑΣ",
        "ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ");
    row("error box", Window::ErrorBox, window, A::StaticText, "ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ");
    row("error box", Window::ErrorBox, window, A::PushButton, "OK");
    row("about box", Window::AboutBox, window, A::AlertMessage, "Veltrix",
        "Το Veltrix διανέμεται δωρεάν, χωρίς καμία εγγύηση. Τα αποτελέσματά του "
        "χρησιμοποιούνται με ευθύνη του χρήστη.");
    row("about box", Window::AboutBox, window, A::PushButton, "OK");
    // clang-format on
}

void GuiAccessibility::everyControl()
{
    QFETCH(Window, window);
    QFETCH(ControlName, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, value);

    Heard heard;
    QWidget* widget = nullptr;
    if (window == Window::ErrorBox) {
        heard = hearInBox([this] { shell_->intersection()->runSide(); }, QAccessible::Role(role));
    } else if (window == Window::AboutBox) {
        heard =
            hearInBox([this] { controlsOf(Window::Menu).get<QPushButton>(mc::Command4)->click(); },
                      QAccessible::Role(role));
    } else {
        const ui::Controls& c = controlsOf(window);
        widget = control.empty() ? c.window() : c.find(control);
        QVERIFY(widget);
        heard = hear(QAccessible::queryAccessibleInterface(widget));
    }

    QCOMPARE(int(heard.role), role);
    QCOMPARE(heard.name, name);
    if (value.isNull())
        return;
    QCOMPARE(heard.value, value);
    // A label with a value gives it as its text too, beside its name, and
    // not once more as its description, which a screen reader would speak
    // after it.
    if (qobject_cast<QLabel*>(widget)) {
        QVERIFY(heard.hasText);
        QCOMPARE(heard.text, value);
        QVERIFY(heard.description.isEmpty());
    }
}

// A window and a frame hold their controls for a screen reader, each once,
// in the order in which they were made, but not the lines of a sketch, which
// only decorate it, nor a coordinate letter ("Χ", "Υ"), which the caption
// beside its field carries ("Χ Α"); a frame's caption comes first, where it
// stands. Each control has its container as its parent.
void GuiAccessibility::containersHoldWhatTheyShow_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<ControlName>("container"); // none: the window itself
    QTest::addColumn<int>("lines");             // the decorative lines in it
    QTest::addColumn<QStringList>("letters");   // the captions that carry a letter

    QTest::newRow("TIN window") << Window::Tin << ControlName{} << 3 << QStringList();
    QTest::newRow("forward sketch")
        << Window::Intersection << ic::Frame1 << 3 << QStringList{"Χ Α", "Υ Α", "Χ Β", "Υ Β"};
    QTest::newRow("side sketch") << Window::Intersection << ic::Frame13 << 3
                                 << QStringList{"Χ Α", "Υ Α", "Χ Β", "Υ Β"};
    QTest::newRow("resection sketch") << Window::Intersection << ic::Frame16 << 6
                                      << QStringList{"Χ Α", "Υ Α", "Χ Β", "Υ Β", "Χ Γ", "Υ Γ"};
    QTest::newRow("forward results") << Window::Intersection << ic::Frame3 << 0 << QStringList();
    QTest::newRow("solution with α")
        << Window::Intersection << ic::Frame4 << 0 << QStringList{"Χ Μ", "Υ Μ"};
    QTest::newRow("resection results")
        << Window::Intersection << ic::Frame8 << 0 << QStringList{"Χ Μ", "Υ Μ"};
    QTest::newRow("intersection window")
        << Window::Intersection << ControlName{} << 0 << QStringList();
}

void GuiAccessibility::containersHoldWhatTheyShow()
{
    QFETCH(Window, window);
    QFETCH(ControlName, container);
    QFETCH(int, lines);
    QFETCH(QStringList, letters);
    const ui::Controls& c = controlsOf(window);
    QWidget* w = container.empty() ? c.window() : c.find(container);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    QVERIFY(iface);

    QList<QObject*> expected;
    auto* frame = qobject_cast<QGroupBox*>(w);
    if (frame)
        expected.append(nullptr); // its caption, which has no widget of its own
    int decorations = 0;
    QStringList carried;
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow())
            continue;
        auto* label = qobject_cast<QLabel*>(child);
        const bool letter = label && (label->text() == "Χ" || label->text() == "Υ") &&
                            window == Window::Intersection;
        if (qobject_cast<ui::LineWidget*>(child) || letter) {
            decorations += letter ? 0 : 1;
            QCOMPARE(iface->indexOfChild(QAccessible::queryAccessibleInterface(child)), -1);
        } else {
            expected.append(child);
            if (label && !qobject_cast<ui::ResultLabel*>(label) &&
                !label->accessibleName().isEmpty())
                carried << label->accessibleName();
        }
    }
    QCOMPARE(decorations, lines);
    QCOMPARE(carried, letters);
    QCOMPARE(childrenHeard(iface), expected);
    for (int i = 0; i < iface->childCount(); ++i) {
        QCOMPARE(iface->child(i)->parent(), iface);
        QCOMPARE(iface->indexOfChild(iface->child(i)), i);
    }
    if (frame) {
        // The caption: its text, where the frame draws it.
        QAccessibleInterface* caption = iface->child(0);
        QCOMPARE(caption->role(), QAccessible::StaticText);
        QCOMPARE(caption->text(QAccessible::Name), frame->title());
        const QRect at = caption->rect();
        const QRect box(frame->mapToGlobal(QPoint(0, 0)), frame->size());
        QVERIFY(box.contains(at));
        QVERIFY(at.top() - box.top() < QFontMetrics(frame->font()).height());
        QVERIFY(at.width() >= QFontMetrics(frame->font()).horizontalAdvance(frame->title()) - 2);
    }
}

// The tab control holds its row of tabs and the page that it shows, nothing
// hidden, whichever tab is current.
void GuiAccessibility::tabControlHoldsTheCurrentPage_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("ΕΜΠΡΟΣΘΟΤΟΜΙΑ") << 0;
    QTest::newRow("ΠΛΑΓΙΟΤΟΜΙΑ") << 1;
    QTest::newRow("ΟΠΙΣΘΟΤΟΜΙΑ") << 2;
}

void GuiAccessibility::tabControlHoldsTheCurrentPage()
{
    QFETCH(int, tab);
    ui::TabControl* tabs = shell_->intersection()->tabs();
    const int before = tabs->currentIndex();
    tabs->setCurrentIndex(tab);
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(tabs);
    QCOMPARE(childrenHeard(control), (QList<QObject*>{tabs->tabBar(), tabs->page(tab)}));
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(tabs->page(tab));
    QCOMPARE(page->parent(), control);
    for (int other = 0; other < 3; ++other)
        if (other != tab)
            QCOMPARE(
                control->indexOfChild(QAccessible::queryAccessibleInterface(tabs->page(other))),
                -1);
    tabs->setCurrentIndex(before);
}

// The row of tabs is a list of the three tabs and nothing else, the current
// one selected, and on the current one when the row has the focus; a tab's
// action shows its page.
void GuiAccessibility::tabRowListsItsTabs()
{
    intersection::MainForm* w = shell_->intersection();
    ui::TabControl* tabs = w->tabs();
    const int before = tabs->currentIndex();
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(tabs->tabBar());
    QCOMPARE(row->role(), QAccessible::PageTabList);
    QCOMPARE(row->childCount(), 3);
    const QStringList captions{"ΕΜΠΡΟΣΘΟΤΟΜΙΑ", "ΠΛΑΓΙΟΤΟΜΙΑ", "ΟΠΙΣΘΟΤΟΜΙΑ"};
    const auto selected = [&] {
        QList<int> s;
        for (int i = 0; i < row->childCount(); ++i)
            if (row->child(i)->state().selected)
                s.append(i);
        return s;
    };
    for (int current = 0; current < 3; ++current) {
        tabs->setCurrentIndex(current);
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface* tab = row->child(i);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->text(QAccessible::Name), captions[i]);
            QCOMPARE(tab->parent(), row);
            QCOMPARE(row->indexOfChild(tab), i);
            QVERIFY(tab->state().selectable);
        }
        QCOMPARE(selected(), QList<int>{current});
    }

    QVERIFY(testsupport::activate(w));
    tabs->tabBar()->setFocus();
    QVERIFY(row->child(2)->state().focused);
    QVERIFY(!row->child(0)->state().focused);
    QCOMPARE(row->focusChild(), row->child(2));

    QAccessibleActionInterface* press = row->child(0)->actionInterface();
    QVERIFY(press);
    QVERIFY(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(selected(), QList<int>{0});
    tabs->setCurrentIndex(before);
}

// Every field of both windows, and every computed angle, gives its text as
// one run of Greek text, whatever offset a screen reader asks about; a
// screen reader that joins shorter runs would lose a character.
void GuiAccessibility::textsComeInOneGreekRun_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("TIN window") << Window::Tin;
    QTest::newRow("intersection window") << Window::Intersection;
}

void GuiAccessibility::textsComeInOneGreekRun()
{
    QFETCH(Window, window);
    QWidget* w = controlsOf(window).window();
    QList<QWidget*> texts;
    for (ui::FieldEdit* f : w->findChildren<ui::FieldEdit*>())
        texts.append(f);
    for (ui::ResultLabel* l : w->findChildren<ui::ResultLabel*>())
        texts.append(l);
    int withText = 0;
    for (QWidget* t : texts) {
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(t)->textInterface();
        QVERIFY2(text, qPrintable(t->objectName()));
        const int count = text->characterCount();
        withText += count > 0;
        for (int offset = 0; offset < count; ++offset) {
            int start = -1, end = -1;
            const QString attributes = text->attributes(offset, &start, &end);
            QVERIFY2(start == 0 && end == count, qPrintable(QString("%1 at %2: %3-%4 of %5")
                                                                .arg(t->objectName())
                                                                .arg(offset)
                                                                .arg(start)
                                                                .arg(end)
                                                                .arg(count)));
            QVERIFY2(attributes.split(u';').contains("language:el"), qPrintable(attributes));
        }
    }
    // The worked examples fill most of them.
    QVERIFY(withText >= 12);
}

// A result, a field's or a computed angle's, is read-only to a screen reader
// too: it says so, it gives any part of its text, and a screen reader's
// editing changes nothing of it.
void GuiAccessibility::resultsAreReadOnly_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<ControlName>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("XM1_B") << Window::Intersection << ic::XM1_B << "1028.95964597913";
    QTest::newRow("XXXM_B") << Window::Intersection << ic::XXXM_B << "479.999949731894";
    QTest::newRow("Text12") << Window::Tin << tc::Text12 << "124.585120401099";
    QTest::newRow("LM") << Window::Intersection << ic::LM << "89.9999988896835";
    QTest::newRow("LA") << Window::Intersection << ic::LA << "62.5666498800543";
}

void GuiAccessibility::resultsAreReadOnly()
{
    QFETCH(Window, window);
    QFETCH(ControlName, control);
    QFETCH(QString, text);
    QWidget* w = controlsOf(window).find(control);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    QVERIFY(iface);
    QVERIFY(iface->state().readOnly);
    QVERIFY(!iface->state().editable);
    QAccessibleTextInterface* t = iface->textInterface();
    QVERIFY(t);
    QCOMPARE(t->text(0, t->characterCount()), text);
    QCOMPARE(t->text(1, 3), text.mid(1, 2));

    iface->setText(QAccessible::Value, "7");
    if (QAccessibleEditableTextInterface* edit = iface->editableTextInterface()) {
        edit->insertText(0, "9");
        edit->deleteText(0, 4);
        edit->replaceText(0, 2, "55");
    }
    QCOMPARE(t->text(0, t->characterCount()), text);
    QCOMPARE(iface->text(QAccessible::Value), text);
}

// A window opens with the focus in its first field, and a screen reader is
// told of that field alone: no tab of the row is focused.
void GuiAccessibility::openingFocusesTheFirstFieldAlone()
{
    shell::Shell fresh;
    fresh.start();
    fresh.openIntersection();
    intersection::MainForm* w = fresh.intersection();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QWidget* first = w->controls().find(ic::XXA_B);
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(QAccessible::queryAccessibleInterface(first)->state().focused);
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(w->tabs()->tabBar());
    for (int i = 0; i < row->childCount(); ++i)
        QVERIFY2(!row->child(i)->state().focused,
                 qPrintable(row->child(i)->text(QAccessible::Name)));
    QVERIFY(!row->state().focused);
    QCOMPARE(row->focusChild(), nullptr);
}

QTEST_MAIN(GuiAccessibility)
#include "test_gui_accessibility.moc"
