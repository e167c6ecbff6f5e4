#include "shared/windows/profile.h"

namespace windows {

const Profile& Profile::firstCollection()
{
    static const Profile profile;
    return profile;
}

const Profile& Profile::launcher()
{
    static const Profile profile = [] {
        Profile p;
        p.captionRule = FitRule{8, false};
        // The picture viewer of the editor keeps its names across the whole
        // width, at 7 points where 8 are too wide.
        p.namedPictureShare = 1.0;
        p.namedPictureWhole = false;
        return p;
    }();
    return profile;
}

const Profile& Profile::secondCollection()
{
    static const Profile profile = [] {
        Profile p;
        p.scaling.firstMarginTimesFraction = true;
        p.borderAndCaption = false;
        // The reference window's font, on labels and buttons only.
        p.controlFontName.clear();
        p.styleFrameAndCheckBoxFonts = false;
        p.pictureShare = 0.9;
        p.pictureRule = FitRule{8, false};
        p.capitalsSitLower = false;
        p.captionShare = 0.9;
        p.captionRule = FitRule{6, false};
        p.buttonPointsOff = 3;
        p.haloRadiusDivisor = 75;
        p.haloStepHalfTurn = 3.1415;
        p.haloStepHeight = 300;
        p.haloTurn = 6.283;
        p.blockOutlineWiden = 15;
        // Its names stand on an outlined block across the whole width, at
        // 7 points where 8 are too wide.
        p.namedPictureShare = 1.0;
        p.namedPictureWhole = false;
        p.noPictureClears = true;
        return p;
    }();
    return profile;
}

} // namespace windows
