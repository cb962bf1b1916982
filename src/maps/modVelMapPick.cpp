#include "maps/modVelMapPick.h"

#include "maps/claMap_VUDA798_Alaska.h"
#include "maps/claMap_VUDA798_US.h"
#include "maps/modWindMapPicture.h"
#include "model/Codes.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/VbConvert.h"

namespace brv::modVelMapPick {

namespace {
constexpr char kCR = '\r';
}

MapPoint ToMapPoint(int16_t mapIndex, float x, float y, float pictureWidth, float pictureHeight) {
    MapPoint size = modWindMapPicture::MapSize(mapIndex);
    if (size.X == 0 || pictureWidth <= 0 || pictureHeight <= 0) return {0, 0};
    return {x / pictureWidth * size.X, y / pictureHeight * size.Y};
}

Lookups::Lookups() = default;
Lookups::~Lookups() = default;

claMap_VUDA798_US& Lookups::US() {
    if (!us_) us_ = std::make_unique<claMap_VUDA798_US>();
    return *us_;
}

claMap_VUDA798_Alaska& Lookups::Alaska() {
    if (!alaska_) alaska_ = std::make_unique<claMap_VUDA798_Alaska>();
    return *alaska_;
}

Variant Lookups::MapVelocity(int16_t mapIndex, MapPoint p) {
    if (mapIndex == modWindMapPicture::kContinentalUS) return US().MapVelocity(p.X, p.Y);
    if (mapIndex == modWindMapPicture::kAlaska) return Alaska().MapVelocity(p.X, p.Y);
    return Variant();
}

std::string ToolTip(const Variant& answer, bool si) {
    if (answer.IsEmpty()) return "";
    if (!IsNumeric(answer)) return CStr(answer);
    double mph = CDbl(answer);
    const int16_t system = si ? kSIUnits : kUSUnits;
    return Format(si ? mph / kMphPerMps : mph, "0") + " " + units::Name(units::Speed, system);
}

Pick Judge(const Variant& answer, int32_t standardType) {
    Pick pick;
    if (answer.IsEmpty()) return pick;  // a failed lookup has reported itself; it is no speed of 0
    if (IsNumeric(answer)) {
        pick.Kind = PickKind::Store;
        pick.Mph = CSng(answer);
        return pick;
    }
    if (CStr(answer) == "special region") {
        pick.Kind = PickKind::SpecialRegion;
        pick.Title = "Special Wind Regions";
        pick.Prompt = std::string("You have selected a special wind region.") + kCR + kCR +
                      (standardType == kASCE7_98 ? "See ASCE 7-98 section 6.5.4.1." : "See ASCE 7-02 section 6.5.4.1.");
        return pick;
    }
    pick.Kind = PickKind::OffMap;
    pick.Title = "Attention";
    pick.Prompt = std::string("You have selected an area that is not on the map.") + kCR +
                  "Please move the pointer over the map and double click again.";
    return pick;
}

bool Apply(const Pick& pick) {
    switch (pick.Kind) {
        case PickKind::Store: {
            claDataLocal& site = DataContainer().LocalData();
            site.SetBasicWindSpeedMph(pick.Mph);
            const MapPoint at = modWindMapPicture::PicturePoint(pick.At);
            site.VelMapX = at.X;
            site.VelMapY = at.Y;
            // The location window shows the picked speed: a closed one opens again to show it.
            if (Form* local = Forms::Find("frmLocalInput")) {
                local->Refreshdata();
            } else if ((local = Forms::Load("frmLocalInput"))) {
                local->Show();
                local->Refreshdata();
            }
            return true;
        }
        case PickKind::SpecialRegion:
        case PickKind::OffMap: MsgBox(pick.Prompt, vbOKOnly, pick.Title); return false;
        case PickKind::Nothing: return false;
    }
    return false;
}

}  // namespace brv::modVelMapPick
