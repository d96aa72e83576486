// Text as LaTeX typesets it literally, for the TikZ and beamer writers.
#pragma once

#include <string>
#include <string_view>

std::string LatexLiteral(std::string_view text);
