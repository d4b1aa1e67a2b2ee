// The cross picture refresh: the sketch of each cross tab follows its branch angles.
#include "calc/common/controls.h"
#include "calc/common/workbench.h"
#include "calc/roundcrosses/roundcrosses.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace calc::roundcrosses {

namespace {

// A tab's sketches by its angles (the second angle is none on a tab with one branch angle): both at
// 90, neither, only the second, only the first.
struct CrossPictures {
    EditName first;
    EditName second;
    ImageName image;
    std::array<const char16_t*, 4> files;
    const char16_t* fallback;
};
constexpr CrossPictures kCrossPictures[] = {
    {{u"sEdit295"}, {}, {u"Image79"}, {u"101011.gif", u"1010111.gif", u"1010111.gif", u"101011.gif"}, u"nopic.gif"},
    {{u"sEdit322"}, {u"sEdit323"}, {u"Image81"}, {u"111010.gif", u"11101101.gif", u"1110110.gif", u"nopic.gif"},
     u"nopic.gif"},
    {{u"sEdit336"}, {u"sEdit337"}, {u"Image82"}, {u"111110.gif", u"11111101.gif", u"1111110.gif", u"1111101.gif"},
     u"nopic.gif"},
    {{u"sEdit288"}, {u"sEdit289"}, {u"Image15"},
     {u"krpr90pr90.gif", u"krpr45pr45.gif", u"krpr45pr90.gif", u"krpr90pr45.gif"}, u"nopic2.gif"},
    {{u"sEdit254"}, {u"sEdit262"}, {u"Image71"}, {u"kr90kr90.gif", u"kr45kr45.gif", u"kr45kr90.gif", u"kr90kr45.gif"},
     u"nopic2.gif"},
};

// Only the text "90" is a right angle.
bool rightAngle(const Workbench& w, EditName angle)
{
    return angle.name && angle.heldBy(w) && angle.in(w).text() == u"90"_s;
}

}  // namespace

void sButton47Click(Workbench& w)
{
    for (const CrossPictures& p : kCrossPictures) {
        // A tab not built yet has nothing to refresh.
        if (!p.image.heldBy(w) || !p.first.heldBy(w)) continue;
        const bool first = rightAngle(w, p.first);
        // A tab with one angle reads its second as the first.
        const bool second = p.second.name ? rightAngle(w, p.second) : first;
        const int which = first && second ? 0 : !first && !second ? 1 : second ? 2 : 3;
        QString file = w.dataPath(u"Data\\Pict\\"_s + QString::fromUtf16(p.files[static_cast<std::size_t>(which)]));
        if (!QFileInfo::exists(file)) file = w.dataPath(u"Data\\Pict\\"_s + QString::fromUtf16(p.fallback));
        p.image.in(w).setPictureFile(file);
    }
}

}  // namespace calc::roundcrosses
