#include "bounds.h"

#include <cmath>

#include "number.h"

namespace q2g {

namespace {

double larger(double a, double b) {
    if (std::isnan(a)) return a;
    if (std::isnan(b)) return b;
    if (a == 0 && b == 0) return std::signbit(a) ? b : a;
    return a < b ? b : a;
}

double smaller(double a, double b) {
    if (std::isnan(a)) return a;
    if (std::isnan(b)) return b;
    if (a == 0 && b == 0) return std::signbit(a) ? a : b;
    return b < a ? b : a;
}

Expected<std::string> reduceToBound(const std::vector<std::string_view>& texts,
                                    double (*pick)(double, double)) {
    Expected<std::vector<double>> values = extractAndParse(texts);
    if (!values) return values.error();
    if (values.value().empty()) return std::string();
    double bound = values.value().front();
    for (double value : values.value()) bound = pick(bound, value);
    return formatBound(bound);
}

}  // namespace

Expected<std::vector<double>> extractAndParse(const std::vector<std::string_view>& texts) {
    std::vector<double> values;
    values.reserve(texts.size());
    for (std::string_view text : texts) {
        Expected<double> value = parseNumber(text);
        if (!value) return value.error();
        values.push_back(value.value());
    }
    return values;
}

Expected<std::string> findMax(const std::vector<std::string_view>& texts) {
    return reduceToBound(texts, larger);
}

Expected<std::string> findMin(const std::vector<std::string_view>& texts) {
    return reduceToBound(texts, smaller);
}

}  // namespace q2g
