#pragma once

// MPFR at the extended format's 64 bits, exponent range and gradual
// underflow: the reference for the logarithm and decimal reading.

#include "converter/Extended.h"

#include <gmp.h>
#include <mpfr.h>

#include <cstdint>
#include <string>

namespace runovnik::mpfr {

// 0.1 * 2^-16444 is the smallest denormal, (1 - 2^-64) * 2^16384 the
// largest value.
inline void UseExtendedRange()
{
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
}

// An mpfr_t that frees itself.
class Number {
public:
    explicit Number(mpfr_prec_t precision = 64) { mpfr_init2(value_, precision); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;
    ~Number() { mpfr_clear(value_); }
    mpfr_ptr get() { return value_; }
    mpfr_srcptr get() const { return value_; }

private:
    mpfr_t value_;
};

class Integer {
public:
    Integer() { mpz_init(value_); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;
    ~Integer() { mpz_clear(value_); }
    mpz_ptr get() { return value_; }

private:
    mpz_t value_;
};

inline void Set(Number& to, Extended x)
{
    if (x.IsNaN()) {
        mpfr_set_nan(to.get());
        return;
    }
    if (x.IsInfinite()) {
        mpfr_set_inf(to.get(), x.Negative() ? -1 : 1);
        return;
    }
    if (x.IsZero()) {
        mpfr_set_zero(to.get(), x.Negative() ? -1 : 1);
        return;
    }
    Integer significand;
    const std::uint64_t bits = x.Significand();
    mpz_import(significand.get(), 1, 1, sizeof bits, 0, 0, &bits);
    const long exponent = (x.Exponent() == 0 ? 1 : x.Exponent()) - Extended::kBias - 63;
    mpfr_set_z_2exp(to.get(), significand.get(), exponent, MPFR_RNDN);
    if (x.Negative())
        mpfr_neg(to.get(), to.get(), MPFR_RNDN);
}

// Exact for any value of 64 bits within the range.
inline Extended Get(const Number& from)
{
    const bool negative = mpfr_signbit(from.get()) != 0;
    if (mpfr_nan_p(from.get()))
        return Extended::NaN();
    if (mpfr_inf_p(from.get()))
        return Extended::Infinity(negative);
    if (mpfr_zero_p(from.get()))
        return negative ? -Extended() : Extended();
    Integer significand;
    const mpfr_exp_t exponent = mpfr_get_z_2exp(significand.get(), from.get());
    mpz_abs(significand.get(), significand.get());
    Uint128 magnitude = 0;
    std::size_t words = 0;
    std::uint64_t parts[2] = {};
    mpz_export(parts, &words, -1, sizeof(std::uint64_t), 0, 0, significand.get());
    magnitude = Uint128{parts[1]} << 64 | parts[0];
    return Extended::Round(negative, magnitude, false, exponent);
}

// After an operation that rounded with `inexact`, the result as the format
// holds it.
inline void Subnormalize(Number& x, int inexact) { mpfr_subnormalize(x.get(), inexact, MPFR_RNDN); }

inline Extended Log(Extended x)
{
    Number in;
    Number out;
    Set(in, x);
    const int inexact = mpfr_log(out.get(), in.get(), MPFR_RNDN);
    Subnormalize(out, inexact);
    return Get(out);
}

// A decimal text in the C library's syntax ("123e-45").
inline Extended Read(const std::string& text)
{
    Number out;
    const int inexact = mpfr_strtofr(out.get(), text.c_str(), nullptr, 10, MPFR_RNDN);
    Subnormalize(out, inexact);
    return Get(out);
}

} // namespace runovnik::mpfr
