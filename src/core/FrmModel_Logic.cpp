/*
 * Backs the model dialog. Load fills the model list and picks the entry that matches the current
 * radio model and band, SelectModel rebuilds the variant list, SelectVariant sets the shown band
 * text, and Ok applies the chosen band code. A band code is the model index times 32 plus the
 * variant index: ChosenCode builds it that way, and Load takes the variant back out with the
 * remainder.
 */
#include "core/FrmModel_Logic.h"

#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/ModPubFun.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <vector>

void FrmModel_Logic::Load()
{
    modelItems = {QStringLiteral("T410")};
    std::vector<ComboItemRec> entries;
    for (const QString& t : modelItems)
        entries.push_back({t, -1});
    const QString chosen =
        ModPubFun::ChooseComboItemByText(entries, ModModel::GetModelName(gRadioModelCode, gBandCode), {}, {});
    // indexOf gives -1 when the chosen text is not in the list, so max falls back to model 0.
    // SelectModel has to run before SelectVariant, because it clears and rebuilds the variant
    // list.
    SelectModel(std::max<int>(0, static_cast<int>(modelItems.indexOf(chosen))));
    const int variant = gBandCode % 32;
    // Example: band code 35 gives variant 3, which is kept only when the model has at least four
    // variants; otherwise the first variant is chosen.
    SelectVariant(variant >= 0 && variant < variantItems.size() ? variant : 0);
}

void FrmModel_Logic::SelectModel(int index)
{
    modelIndex = index;
    variantItems.clear();
    variantIndex = -1;
    showText.clear();
    for (int i = 1; i <= ModModel::BandVariantCount(index); ++i)
        variantItems << QStringLiteral("Band %1").arg(i);
}

void FrmModel_Logic::SelectVariant(int index)
{
    variantIndex = index;
    showText = ModModel::GetBandShowText(ChosenCode());
}

int FrmModel_Logic::ChosenCode() const
{
    return modelIndex * 32 + variantIndex;
}

bool FrmModel_Logic::Ok()
{
    const int code = ChosenCode();
    // Nothing happens when the code is unchanged or either list has no choice, because ChosenCode
    // needs both indexes.
    if (code == gBandCode || modelIndex < 0 || variantIndex < 0)
        return false;
    const platform::Answer a =
        platform::msgBox(ModFunLang::GetLangText(99117, QStringLiteral("OTHER")),
                         ModFunLang::GetLangText(99118, QStringLiteral("OTHER")), platform::Buttons::OkCancel,
                         platform::Icon::Exclamation);
    if (a != platform::Answer::Ok)
        return false;
    // gBandCode is set first, and the band text is then derived from it, before the limits and the
    // new codeplug are set up.
    gBandCode = static_cast<int16_t>(code);
    gBandText = ModModel::GetBandRangeText(gBandCode);
    ModMain::InitBandLimit();
    ModModel::NewCodeplug();
    return true;
}
