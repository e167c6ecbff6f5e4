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
        return p;
    }();
    return profile;
}

} // namespace windows
