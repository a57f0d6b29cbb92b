#pragma once
// Number texts of the screens, in the "en-us" culture ("." as the decimal point).
#include <string>

namespace Wexlo {

class ConvertUtil {
public:
    // --- percentages: "12.50%", with bSign "+12.50%" / "-12.50%" (zero reads "+0.00%") ---
    static std::string ConvertPercentString(float num, bool bSign);
    static std::string ConvertPercentStringMultiply100(float num, bool bSign);

    // --- plain numbers with two decimals, optionally signed ---
    static std::string ConvertFloatString(float num, bool bSign);
    static std::string ConvertFloatStringMultiply100(float num, bool bSign);

    // --- whole numbers ---
    static std::string ConvertIntString(int num);
    static std::string ConvertIntString(float num);  // truncated toward zero

private:
    // "0.00", or "+0.00;-0.00" when signed.
    static std::string TwoDecimals(float num, bool bSign);
};

}  // namespace Wexlo
