#include "core/ui/KeptCheckBox.h"

#include "core/ModPubFun.h"

namespace KeptCheckBox {

namespace {
const char kKept[] = "t410KeptValue";
} // namespace

void Show(QCheckBox* box, bool checked, std::optional<long long> kept)
{
    if (!box->property(kKept).isValid()) {
        // The user's click on a partly ticked box ticks it and tells the window, as a toggle does
        // (from partly ticked to ticked the box itself tells nothing).
        QObject::connect(box, &QCheckBox::clicked, box, [box] {
            if (!box->isTristate())
                return;
            box->setTristate(false);
            box->setToolTip(QString());
            emit box->toggled(box->isChecked());
        });
    }
    box->setProperty(kKept, kept.has_value());
    if (kept) {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        box->setToolTip(ModPubFun::KeptEntryText(*kept));
        return;
    }
    if (box->isTristate()) {
        box->setTristate(false);
        box->setToolTip(QString());
    }
    box->setChecked(checked);
}

} // namespace KeptCheckBox
