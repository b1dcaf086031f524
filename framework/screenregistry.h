#pragma once
// The table from program ID to screen class. Each screen enters itself from its own file:
//
//     REGISTER_SCREEN("EBS100", TfrmEBS100)
//
// when the program starts (the module libraries are linked whole, so none is left out). An ID without
// a screen opens nothing.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

using ScreenFactory = std::function<QWidget *()>;

class ScreenRegistry {
public:
    static ScreenRegistry &instance();

    // false for an ID that is not six capitals and digits, or that already has a screen
    bool add(const QString &programId, const QString &className, ScreenFactory factory);
    bool add(const QString &programId, ScreenFactory factory) { return add(programId, QString(), std::move(factory)); }

    QStringList programIds() const;                        // every registered ID, in order
    QString screenClassName(const QString &programId) const;  // "TfrmEBI040"; empty for an unknown ID
    bool has(const QString &programId) const;
    QWidget *create(const QString &programId) const;       // nullptr for an unknown ID

private:
    struct Screen {
        QString className;
        ScreenFactory factory;
    };
    QMap<QString, Screen> m_screens;
};

#define REGISTER_SCREEN_NAME2(line) registeredScreen##line
#define REGISTER_SCREEN_NAME(line) REGISTER_SCREEN_NAME2(line)
#define REGISTER_SCREEN(programId, ScreenClass)                                                            \
    [[maybe_unused]] static const bool REGISTER_SCREEN_NAME(__LINE__) = ScreenRegistry::instance().add(    \
        QStringLiteral(programId), QStringLiteral(#ScreenClass), [] { return static_cast<QWidget *>(new ScreenClass); });
