/*
 * Both calls do nothing here and accept any pointer, even null.
 */
#include "ui/native_window.h"

namespace veltrix::ui::native {

void skipTaskbar(QWidget*) {}

void clearTitle(QWidget*) {}

} // namespace veltrix::ui::native
