#include "malflaeche.h"

#include <QPainter>

namespace taku {

Malflaeche::Malflaeche(const QColor& hintergrund, QWidget* eltern) : QWidget(eltern), flaeche_(*this)
{
    QPalette palette = this->palette();
    palette.setColor(backgroundRole(), hintergrund);
    setPalette(palette);
    // The window system clears the area to the background before every paint.
    setAutoFillBackground(true);
}

void Malflaeche::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    flaeche_.malen(maler, paint_handler_);
}

} // namespace taku
