#pragma once

// VOK_PRINTF_FORMAT(2, 3), before a declaration, has the compiler check its calls as those of printf:
// argument 2 is the format, and the values start at argument 3. The runtime formats by the C99 rules, on
// Windows too, which GCC names gnu_printf there and clang only printf.
#ifdef __clang__
#define VOK_PRINTF_FORMAT(formatIndex, firstValue) [[gnu::format(printf, formatIndex, firstValue)]]
#else
#define VOK_PRINTF_FORMAT(formatIndex, firstValue) [[gnu::format(gnu_printf, formatIndex, firstValue)]]
#endif
