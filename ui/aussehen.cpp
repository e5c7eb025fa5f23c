#include "aussehen.h"

namespace taku::aussehen {

QFont ms_sans_serif(double punkt, bool fett)
{
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSizeF(punkt);
    schrift.setBold(fett);
    return schrift;
}

} // namespace taku::aussehen
