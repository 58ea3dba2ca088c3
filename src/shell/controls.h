// The small helpers from which every window builds its controls. A window
// describes its controls as tables (kind, name, container, position, size,
// caption, look) and hands them to a Controls set, which creates the widgets
// at those exact positions and finds them again by name.
#pragma once

#include "shell/form.h"

#include <QPushButton>
#include <QWidget>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabBar;

namespace veltrix::ui {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kDarkBlue{0, 0, 192};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kLightYellow{255, 255, 192};
inline constexpr Rgb kYellow{255, 255, 128};
inline constexpr Rgb kBrightYellow{255, 255, 0};
inline constexpr Rgb kResultBackground{255, 224, 192};

// How a control draws its text: font, colours and alignment. Unset colours
// are the system's.
struct Look {
    const char* family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool underline = false;
    Rgb text = kBlack;
    std::optional<Rgb> background = std::nullopt; // label background, field base, button face
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool sunken = false; // a sunken border, for labels and pictures
};

inline const Look kDefaultLook{};

enum class Kind {
    Label,       // a caption; left-aligned unless its look says otherwise
    Field,       // an editable single-line text field, text aligned right
    ResultField, // a read-only field whose text can still be selected and copied
    Button,      // a push button whose caption wraps within its face
    Frame,       // a frame with a caption, holding other controls
};

struct Control {
    Kind kind;
    const char* name;   // objectName; nullptr for a caption nobody addresses
    const char* parent; // the container's name; nullptr for the window itself
    int x, y, w, h;     // pixels, relative to the container's top-left corner
    const char* caption = "";
    const Look* look = &kDefaultLook;
};

struct Line {
    const char* name; // may be nullptr
    const char* parent;
    int x1, y1, x2, y2;
    Rgb colour;
    int width;
};

// What a screen reader calls a control that has no caption of its own.
struct Description {
    const char* control;
    const char* name;
};

QColor color(Rgb rgb);
QFont font(const Look& look);
// Gives a window or control a background colour of its own.
void fillBackground(QWidget* w, const QColor& colour);

// The named controls of one window.
class Controls {
public:
    explicit Controls(QWidget* window);

    void add(std::span<const Control> table);
    void add(std::span<const Line> table);
    void describe(std::span<const Description> table);
    // A container made by the window itself (a tab page), for tables to use.
    void addContainer(const char* name, QWidget* container);

    QWidget* find(std::string_view name) const;
    template <typename W>
    W* get(std::string_view name) const
    {
        return qobject_cast<W*>(find(name));
    }
    QWidget* window() const { return window_; }

private:
    QWidget* container(const char* name) const;
    void remember(const char* name, QWidget* widget);

    QWidget* window_;
    std::map<std::string, QWidget*, std::less<>> byName_;
};

// The core's view of a window: fields and labels by name, and modal error
// boxes over the window.
class WidgetForm final : public Form {
public:
    explicit WidgetForm(const Controls& controls) : controls_(controls) {}

    std::string text(std::string_view control) const override;
    void setText(std::string_view control, std::string_view text) override;
    void showError(std::string_view message, std::string_view title) override;

private:
    const Controls& controls_;
};

// A straight line of a colour and width, drawn over its container's
// background; it takes no input.
class LineWidget : public QWidget {
    Q_OBJECT
public:
    LineWidget(QWidget* parent, const Line& line);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;
    QColor colour_;
    int width_;
};

// A push button whose caption wraps at blanks to fit its face, as captions of
// these windows need on narrow buttons.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A tab control with its tabs in one row whose pages share the control's own
// coordinates: a control at y = 48 on a page sits 48 pixels below the top of
// the tab row, as the layout tables give it.
class TabControl : public QWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent);

    QWidget* addPage(const QString& caption);
    QWidget* page(int index) const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QTabBar* tabBar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QTabBar* bar_;
    QStackedWidget* pages_;
};

// The modal message box of the program: an OK button, with or without the
// error icon.
void showMessage(QWidget* over, const QString& title, const QString& text, bool error);

// The program's title, shown in the title bars of its about boxes.
inline constexpr const char* kProgramTitle = "Veltrix";

} // namespace veltrix::ui
