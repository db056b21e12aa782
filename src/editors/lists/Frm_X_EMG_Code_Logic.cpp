#include "editors/lists/Frm_X_EMG_Code_Logic.h"

#include "codeplug/Tables.h"
#include "core/ModPubFun_Convert.h"
#include "platform/Numbers.h"

#include <algorithm>

Frm_X_EMG_Code_Logic::Frm_X_EMG_Code_Logic()
    : RecordEditor(ListKind::EncryptCode, kEncryptCodeSlots, 21600)
{
}

QString Frm_X_EMG_Code_Logic::Check_Encrypt(const QString& text)
{
    int32_t value = 0;
    // "&HFFFF" is 65535 here, not the 16-bit reading -1.
    if (const std::optional<double> v = platform::num::toDouble(text))
        value = static_cast<int32_t>(std::clamp(platform::num::roundHalfEven(*v), 1.0, 65535.0));
    return ModPubFun::GetHexText(value, kCodeMaxLength);
}

void Frm_X_EMG_Code_Logic::Text1_Change(const QString& text)
{
    if (text == codeText)
        return; // the program showing what it holds
    codeText = text;
    codePending_ = true;
}

void Frm_X_EMG_Code_Logic::Text1_LostFocus()
{
    codeText = Check_Encrypt(QStringLiteral("&H") + codeText);
    work.Code_N = codeText.toInt(nullptr, 16);
    codePending_ = false;
}

void Frm_X_EMG_Code_Logic::LoadRecord()
{
    work = gEncryptCodeList[static_cast<std::size_t>(index())];
    // A file value beyond four digits shows its last four (negative ones as unsigned).
    codeText = ModPubFun::GetHexText(work.Code_N, kCodeMaxLength);
    codePending_ = true;
}

bool Frm_X_EMG_Code_Logic::SaveRecord()
{
    if (codePending_)
        Text1_LostFocus();
    gEncryptCodeList[static_cast<std::size_t>(index())] = work;
    return true;
}
