#include "core/CoreTypes.h"

#include "core/ExpandableTextUI.h"
#include "core/LocalizationHelper.h"
#include "core/LocalizationText.h"
#include "core/LocalizationText3D.h"
#include "core/PopupVOData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Text.h"

using namespace Zentor::Dino;

void RegisterCoreTypes(engine::TypeRegistry& a_refRegistry) {
    a_refRegistry.Add<LocalizationText>("LocalizationText")
        .Field("key", &LocalizationText::key)
        .Field("isDynamic", &LocalizationText::isDynamic)
        .Method("SetKey", &LocalizationText::SetKey)
        .Method("UpdateTextValue", &LocalizationText::UpdateTextValue)
        .Method("UpdateFonts", &LocalizationText::UpdateFonts);

    a_refRegistry.Add<LocalizationText3D>("LocalizationText3D")
        .Field("key", &LocalizationText3D::key)
        .Field("isDynamic", &LocalizationText3D::isDynamic)
        .Method("SetKey", &LocalizationText3D::SetKey)
        .Method("UpdateTextValue", &LocalizationText3D::UpdateTextValue)
        .Method("UpdateFonts", &LocalizationText3D::UpdateFonts);

    a_refRegistry.Add<LocalizationHelper>("LocalizationHelper")
        .Field("m_lstTextsToIgnore", &LocalizationHelper::m_lstTextsToIgnore);

    a_refRegistry.Add<ExpandableTextUI>("ExpandableTextUI")
        .Field("textVal", &ExpandableTextUI::textVal)
        .Method("SetText", &ExpandableTextUI::SetText)
        .Method("UpdateText", &ExpandableTextUI::UpdateText);

    a_refRegistry.Add<PopupVOData>("PopupVOData")
        .Field("voFilename", &PopupVOData::voFilename)
        .Field("maxTimesPerSession", &PopupVOData::maxTimesPerSession)
        .Field("maxTimes", &PopupVOData::maxTimes)
        .Field("audioSource", &PopupVOData::audioSource)
        .Method("InitVO", &PopupVOData::InitVO)
        .Method("PlayAudio", &PopupVOData::PlayAudio);
}
