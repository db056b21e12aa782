// Shared fixture of the one-touch tests: an empty codeplug with English texts, numbered status
// messages, helpers that define signalling entries, contacts, preset messages and contact keys,
// and the contact picker restored after each test.
#pragma once

#include "codeplug/ContactPicker.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "settings/Frm_OneKey_Logic.h"

#include <gtest/gtest.h>

// Builders of one-touch fixtures, for any test class.
struct OneTouchData
{
    static QString text(int id) { return ModFunLang::GetLangText(id); }
    // As a new codeplug numbers them: 1..32 by position.
    static void numberStatusMessages()
    {
        for (std::size_t i = 0; i < gOneTouch.StatusMsgs.size(); ++i)
            gOneTouch.StatusMsgs[i].ID = static_cast<int16_t>(i + 1);
    }
    static void defineDtmf(int n) { gDtmf.Codes[static_cast<std::size_t>(n - 1)].Length = 3; }
    static void defineTone2(int n) { gTone2.Codes[static_cast<std::size_t>(n - 1)].Valid = 1; }
    static void defineTone5(int n) { gTone5.IdList[static_cast<std::size_t>(n - 1)].Valid = 1; }
    static void defineMdc(int n) { gMdc.IdList[static_cast<std::size_t>(n - 1)].Valid = 1; }
    static void setStatus(int index, const QString& text)
    {
        StatusMsgRec& s = gOneTouch.StatusMsgs[static_cast<std::size_t>(index)];
        s.Valid = 1;
        s.Content = text + QChar(u'\0');
    }
    static void addContact(int index, int16_t type, int32_t code, const QString& name)
    {
        ContactRec& c = gContactList[static_cast<std::size_t>(index)];
        c.Valid = 1;
        c.Call_Type = type;
        c.Code = code;
        c.Name = name + QChar(u'\0');
    }
    static void addPreset(int index, const QString& text)
    {
        SmsRec& m = gSmsContentList[static_cast<std::size_t>(index)];
        m.ID = static_cast<int16_t>(index + 1);
        m.Valid = 1;
        m.Context = text + QChar(u'\0');
    }
    // Key index (0-based) targets contact callList (position + 1) with a call kind.
    static void setContactKey(int key, int32_t callList, int16_t callKind)
    {
        OneKeyRec& k = gOneTouch.OneKeys[static_cast<std::size_t>(key)];
        k.CallAttr = 2;
        k.CallList = callList;
        k.CallKind = callKind;
    }
};

class OneTouchTest : public ::testing::Test, public OneTouchData
{
protected:
    void SetUp() override
    {
        savedPicker = ContactPicker::function();
        ResetCodeplugState();
        ModFunLang::SetLanguage(1);
        numberStatusMessages();
    }
    void TearDown() override { ContactPicker::function() = savedPicker; }

    ContactPicker::Function savedPicker;
};
