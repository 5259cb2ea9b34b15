#pragma once

/// Numbers in the texts of a picture as a German reader expects them.

#include <string>
#include <string_view>

namespace oxel {

/// A decimal comma ("2,70 g/cm³"), no noise of binary fractions ("15.000000000000002" is 15, "0.30000000000000004"
/// is 0,3), no sign on a zero ("-0,0" is 0,0), and no sign after a sign ("x - -6" is "x + 6"). Points between
/// digits that do not stand for a decimal (a date "21.06.", "1.2.3") stay.
std::string german_number_forms(std::string_view text);

/// The same for the texts of SVG markup; tags and their attributes keep their points.
std::string german_numbers_in_markup(std::string_view svg);

}  // namespace oxel
