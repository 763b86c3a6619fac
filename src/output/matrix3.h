/*
 * Builds plane transforms and chains them in reading order: the one on which `Then` is called acts
 * first. Every factory keeps the last row at 0, 0, 1, which is why `Transform` needs only the
 * first two rows.
 */
#pragma once

#include <cmath>

// An affine transform of the plane, applied to column vectors (x, y, 1).
struct Matrix3 {
    struct Point {
        double x;
        double y;
    };

    static Matrix3 Identity() { return Scale(1); }
    static Matrix3 Scale(double factor) { return {{{factor, 0, 0}, {0, factor, 0}, {0, 0, 1}}}; }
    static Matrix3 Translation(double x, double y) { return {{{1, 0, x}, {0, 1, y}, {0, 0, 1}}}; }
    static Matrix3 Rotation(double radians) {
        const double cosine = std::cos(radians);
        const double sine = std::sin(radians);
        return {{{cosine, -sine, 0}, {sine, cosine, 0}, {0, 0, 1}}};
    }

    // This transform, followed by `next`.
    Matrix3 Then(const Matrix3& next) const {
        // `next` is the left factor, so the order matters: `Scale(2).Then(Translation(3, 0))`
        // takes x = 1 to 5, the reverse order to 8.
        Matrix3 product{};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                for (int k = 0; k < 3; ++k)
                    product.Rows[row][column] += next.Rows[row][k] * Rows[k][column];
            }
        }
        return product;
    }

    Point Transform(double x, double y) const {
        return {Rows[0][0] * x + Rows[0][1] * y + Rows[0][2], Rows[1][0] * x + Rows[1][1] * y + Rows[1][2]};
    }

    double Rows[3][3];
};
