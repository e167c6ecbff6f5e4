#pragma once

#include "shared/windows/fitting.h"
#include "shared/windows/scaling.h"

#include <QString>

// How a program family member styles, scales and fits its windows. The
// procedures are one implementation; a program that does some step its own
// way (the second collection, the launcher) passes its own profile.
namespace windows {

struct Profile {
    // Scaling.
    ScaleRule scaling;
    // Combo boxes keep their height when a window is scaled.
    bool comboHeightFixed = true;

    // Styling: the window is centred on the screen and then raised by this
    // share of its frame height (the dictionary stands half its frame
    // higher).
    double raisedByFrameShare = 0;
    // Whether the window gets the fixed dialog border and the
    // reference caption as a prefix of its own.
    bool borderAndCaption = true;
    // The font name given to frames, check boxes, labels and command
    // buttons; empty: the reference window's font name.
    QString controlFontName = QStringLiteral("Times New Roman CE");
    bool styleFrameAndCheckBoxFonts = true;

    // Fitting a text into a picture box: the share of the inner area the
    // text may take, the rule, and whether a text without small letters sits
    // at 60 % of the height (capitals have no descenders).
    double pictureShare = 1.0;
    FitRule pictureRule{8, true};
    bool capitalsSitLower = true;
    // Fitting a caption: the share of the control the text may take.
    double captionShare = 0.9;
    FitRule captionRule{6, false};
    // Points taken off every button after its caption was fitted.
    int buttonPointsOff = 1;

    // A picture with its name: the name takes at most `namedPictureShare`
    // of the inner width, so that neither its letters nor its halo touch
    // the box's edge, and with `namedPictureWhole` a name too wide at the
    // rule's first size takes a smaller size instead of being cut.
    double namedPictureShare = 0.9;
    bool namedPictureWhole = true;
    // The halo's radius is the inner width over
    // `haloRadiusDivisor`; copies are placed `haloStepHalfTurn` /
    // (outer height / `haloStepHeight`) apart up to `haloTurn`.
    double haloRadiusDivisor = 100;
    double haloStepHalfTurn = 3.14159265;
    double haloStepHeight = 600;
    double haloTurn = 6.2831853;
    // Without a halo the caption stands on a white block; a positive
    // widening also draws a black outline that many twips wider on either
    // side of it.
    double blockOutlineWiden = 0;
    // Whether asking for no picture (-1) clears the box, or leaves it.
    bool noPictureClears = false;

    // The first collection `zendro` (and the dictionary, which links its
    // scaling and fitting unchanged).
    static const Profile& firstCollection();
    // The launcher and the standalone editor: their own caption fit starts
    // at 8 points; their scaling has no exception for kinds of control.
    static const Profile& launcher();
    // The second collection `forgolin`: its own scaling margin, styling
    // that leaves border and caption alone, fitting to 0.9 of a box from
    // 8 points, a tighter halo and an outlined caption block.
    static const Profile& secondCollection();
};

} // namespace windows
