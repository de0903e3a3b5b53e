/*
 * Defines the language codes, the data of one language and the library that holds them. One macro
 * list expands twice, into the LanguageCode enumerators and into their names, so a code and its
 * name cannot drift apart. FromJson uses the name table to turn the text of a "languageCode" field
 * into the enum. The list macro is undefined afterwards, so further tables of codes have to be
 * expanded before that point.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "framework/content/ContentLibrary.h"

namespace Orvo::Libraries {

// clang-format off
#define ORVO_LANGUAGE_CODES(X) \
    X(AF) X(SQ) X(AR_DZ) X(AR_BH) X(AR_EG) X(AR_IQ) X(AR_JO) X(AR_KW) X(AR_LB) X(AR_LY) \
    X(AR_MA) X(AR_OM) X(AR_QA) X(AR_SA) X(AR_SY) X(AR_TN) X(AR_AE) X(AR_YE) X(EU) X(BE) X(BG) \
    X(CA) X(ZH_HK) X(ZH_CN) X(ZH_SG) X(ZH_TW) X(HR) X(CS) X(DA) X(NL_BE) X(NL) X(EN) X(EN_AU) \
    X(EN_BZ) X(EN_CA) X(EN_IE) X(EN_JM) X(EN_NZ) X(EN_ZA) X(EN_TT) X(EN_GB) X(EN_US) X(ET) \
    X(FO) X(FA) X(FI) X(FR_BE) X(FR_CA) X(FR_LU) X(FR) X(FR_CH) X(GD) X(DE_AT) X(DE_LI) \
    X(DE_LU) X(DE) X(DE_CH) X(EL) X(HE) X(HI) X(HU) X(IS) X(ID) X(GA) X(IT) X(IT_CH) X(JA) \
    X(KO) X(KU) X(LV) X(LT) X(MK) X(ML) X(MS) X(MT) X(NO) X(NB) X(NN) X(PL) X(PT_BR) X(PT) \
    X(PA) X(RM) X(RO) X(RO_MD) X(RU) X(RU_MD) X(SR) X(SK) X(SL) X(SB) X(ES_AR) X(ES_BO) \
    X(ES_CL) X(ES_CO) X(ES_CR) X(ES_DO) X(ES_EC) X(ES_SV) X(ES_GT) X(ES_HN) X(ES_MX) X(ES_NI) \
    X(ES_PA) X(ES_PY) X(ES_PE) X(ES_PR) X(ES) X(ES_UY) X(ES_VE) X(SV) X(SV_FI) X(TH) X(TS) \
    X(TN) X(TR) X(UK) X(UR) X(VE) X(VI) X(CY) X(XH) X(JI) X(ZU)
// clang-format on

// Language and region codes, valued 0 to 123 in this order.
enum class LanguageCode : int {
// Turns X(AF) into the enumerator AF. Values follow list order, so inserting a code in the middle
// renumbers those after it.
#define ORVO_LANGUAGE_CODE_VALUE(code) code,
    ORVO_LANGUAGE_CODES(ORVO_LANGUAGE_CODE_VALUE)
#undef ORVO_LANGUAGE_CODE_VALUE
};

// Index equals enum value: AR_DZ is third in the list, so it has value 2 and its name sits at
// index 2.
inline constexpr std::array kLanguageCodeNames = {
#define ORVO_LANGUAGE_CODE_NAME(code) std::string_view(#code),
    ORVO_LANGUAGE_CODES(ORVO_LANGUAGE_CODE_NAME)
#undef ORVO_LANGUAGE_CODE_NAME
};

#undef ORVO_LANGUAGE_CODES

class LanguageData : public Brightforge::Data::ContentItem {
public:
    const std::string& Icon() const { return icon; }

    Libraries::LanguageCode languageCode = Libraries::LanguageCode::AF;
    std::string icon;
};

class LanguageConstants {};

// The languages of the settings menu. The player's choice is a position in this list; no
// text of the game changes with it.
class LanguageLibrary : public Brightforge::Data::ContentLibrary<LanguageData, LanguageConstants> {
public:
    static constexpr std::string_view TypeName = "LanguageLibrary";
    // Null when reading failed, so test the result before use.
    static std::shared_ptr<LanguageLibrary> FromJson(const engine::JsonReader& root);
};

}  // namespace Orvo::Libraries
