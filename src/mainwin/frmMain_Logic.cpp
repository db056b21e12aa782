#include "mainwin/frmMain_Logic.h"

#include "core/ModMain.h"
#include "core/ModTestData.h"
#include "core/RunGlobals.h"

namespace frmMain_Logic {

QString BuildCaption(const QString& bandText, const QString& fileLabel, const QString& fileName)
{
    return QStringLiteral("T410:T410:") + bandText + QStringLiteral("][") + fileLabel + QLatin1Char(':') + fileName
           + QLatin1Char(']');
}

MenuVisibility CurrentMenuVisibility()
{
    MenuVisibility v;
    v.toolMode = !gChinaEdition;
    v.setLanguage = gChinaEdition;
    v.helpAutoTest = gTestMode;
    v.view5Tone = gShow5ToneMenu != 0;
    v.view2Tone = gShow2ToneMenu != 0;
    v.viewDtmf = gShowDTMFMenu != 0;
    return v;
}

void ApplyLoadFlags()
{
    gFactoryImageMode = false;
    gWriteAllMode = true;
    gCommPortOpen = false;
}

} // namespace frmMain_Logic
