/*
 * Edits one encryption key entry in a working copy. LoadRecord copies the stored entry, shows its
 * key number as a list position and its key with NULs and blanks trimmed. ComboBox1_Click refuses
 * a key number that another entry holds. SaveRecord rewrites the key and its length only when the
 * box text changed, then writes the whole copy back.
 */
#include "editors/lists/Frm_X_EMG_Code1_Logic.h"

#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/TextBoxRules.h"

#include <algorithm>

Frm_X_EMG_Code1_Logic::Frm_X_EMG_Code1_Logic()
    : RecordEditor(ListKind::EncryptKey, kEncryptKeySlots, 21600)
{
}

void Frm_X_EMG_Code1_Logic::FillChoiceLists()
{
    keyIdItems.clear();
    keyIdItems << ModFunLang::GetLangText(20050);
    for (int n = 1; n <= 255; ++n)
        keyIdItems << QString::number(n);
}

void Frm_X_EMG_Code1_Logic::LoadRecord()
{
    work = gEncryptKeyList[static_cast<std::size_t>(index())];
    // The list has the "none" text at position 0 and "1" to "255" after it, so a position equals
    // its key number.
    keyIdIndex = work.key_id;
    // A never-written field holds NULs, which are no key digits.
    keyText = TextBoxRules::TrimBlanks(ModShowFreFun::RTrimNul(work.EMG_Key));
    loadedKey_ = keyText;
}

void Frm_X_EMG_Code1_Logic::ComboBox1_Click(int position)
{
    keyIdIndex = position;
    if (position <= 0)
        return;
    for (int i = 0; i < kEncryptKeySlots; ++i) {
        if (i != index() && gEncryptKeyList[static_cast<std::size_t>(i)].key_id == position) {
            keyIdIndex = 0;
            ShowMessage(21700);
            return;
        }
    }
}

bool Frm_X_EMG_Code1_Logic::SaveRecord()
{
    // The key as loaded keeps its bytes and its length as stored.
    if (keyText != loadedKey_) {
        // Blanks are trimmed and the text is cut to 64 characters: 70 typed digits store the first
        // 64, with aes_key_num 64.
        const QString key = TextBoxRules::TrimBlanks(keyText).left(kKeyMaxLength);
        work.EMG_Key = key;
        work.aes_key_num = static_cast<uint8_t>(key.size());
    }
    // The clamp keeps a position outside 0..255 from wrapping in the uint8_t cast.
    work.key_id = static_cast<uint8_t>(std::clamp(keyIdIndex, 0, 255));
    gEncryptKeyList[static_cast<std::size_t>(index())] = work;
    return true;
}
