#pragma once

#include "store/passwordgenerator.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>

// The generator's choices on the command line; what is not given is the window's last choice
// (the options file).
struct GeneratorOptions {
    // withSwitch: the options follow --generate (add, edit) rather than stand alone.
    GeneratorOptions(QCommandLineParser &parser, bool withSwitch);

    // A length outside the window's range is bad usage; false then, *exit set.
    bool check(const QCommandLineParser &parser, int *exit) const;
    PasswordRecipe recipe(const QCommandLineParser &parser) const;
    // None when the recipe cannot be met, *refusal then the window's text.
    std::optional<QString> generated(const QCommandLineParser &parser, QString *refusal) const;

    QCommandLineOption generate;
    QCommandLineOption length;
    QCommandLineOption noUpper;
    QCommandLineOption noLower;
    QCommandLineOption noDigits;
    QCommandLineOption noSymbols;
    QCommandLineOption leaveOutLookAlikes;
    QCommandLineOption upper;
    QCommandLineOption lower;
    QCommandLineOption digits;
    QCommandLineOption symbols;
};
