// SPDX-FileCopyrightText: 2026 The EnvCheck authors
// SPDX-License-Identifier: MIT
#include "host/Languages.h"
#include "host/report/ReportJson.h"
#include "host/report/ReportUpload.h"
#include "tests/host/CapturedOutput.h"
#include "tests/host/report/SampleReport.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;
using Platform::DeliveryOutcome;

class tst_ReportUpload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void documentIsRedacted_data();
    void documentIsRedacted();
    void outcomeIsTold_data();
    void outcomeIsTold();
    void waitIsTold();
    void waitIsLimited();

private:
    QString told(const ReportUpload::Deliver& deliver, const QString& url,
                 std::chrono::milliseconds limit) const;

    Languages m_languages;
    QTemporaryDir m_folder;
};

namespace {

const QString Address = QStringLiteral("https://user:pass@example.org/reports?key=1");

DeliveryOutcome waiting(int status, const char* reason = "")
{
    DeliveryOutcome outcome;
    outcome.waiting = 1;
    outcome.status = status;
    outcome.isTurnedAway = status == 401 || status == 403;
    outcome.reason = QString::fromLatin1(reason);
    return outcome;
}

} // namespace

Q_DECLARE_METATYPE(DeliveryOutcome)

void tst_ReportUpload::initTestCase()
{
    QCOMPARE(m_languages.use(QStringLiteral("en")), QString());
}

void tst_ReportUpload::documentIsRedacted_data()
{
    QTest::addColumn<bool>("isGiven");
    QTest::addColumn<QString>("level");
    QTest::newRow("not said") << false << "personal";
    QTest::newRow("said") << true << "none";
}

void tst_ReportUpload::documentIsRedacted()
{
    QFETCH(bool, isGiven);
    Options options;
    options.isRedactionGiven = isGiven;
    Report report = sampleReport();
    report.redaction = Options::Redaction::None;
    report.facts.insert(QStringLiteral("computer"), QStringLiteral("pc-of-robin"));
    const QByteArray content = ReportUpload::documentOf(report, options);
    QCOMPARE(content.contains("pc-of-robin"), isGiven);
    QString problem;
    const auto sent = ReportJson::fromJson(QJsonDocument::fromJson(content).object(), &problem);
    QVERIFY2(sent, qPrintable(problem));
    QCOMPARE(sent->id, report.id);
    QTEST(ReportWords::of(sent->redaction), "level");
}

QString tst_ReportUpload::told(const ReportUpload::Deliver& deliver, const QString& url,
                               std::chrono::milliseconds limit) const
{
    CapturedOutput output(m_folder.filePath(QStringLiteral("error.txt")), stderr);
    ReportUpload::finish(deliver, url, limit);
    return output.text();
}

void tst_ReportUpload::outcomeIsTold_data()
{
    QTest::addColumn<DeliveryOutcome>("outcome");
    QTest::addColumn<QString>("line");
    const QString kept =
        QStringLiteral("envcheck: The report has not arrived at https://example.org/reports: %1. "
                       "It is kept, and the next run sends it again.\n");
    QTest::newRow("all well") << DeliveryOutcome() << QString();
    QTest::newRow("refused") << waiting(0, "Connection refused")
                             << kept.arg(QLatin1String("Connection refused"));
    QTest::newRow("foreign text") << waiting(0, "a\x1b[31m\nb")
                                  << kept.arg(QLatin1String("a [31m b"));
    QTest::newRow("silent") << waiting(0) << kept.arg(QLatin1String("no answer in time"));
    QTest::newRow("out of order") << waiting(503) << kept.arg(QLatin1String("HTTP 503"));
    QTest::newRow("token") << waiting(401)
                           << kept.arg(QLatin1String("the token is missing or wrong (HTTP 401)"));
    QTest::newRow("right") << waiting(403)
                           << kept.arg(QLatin1String("the token is missing or wrong (HTTP 403)"));
    DeliveryOutcome refused;
    refused.refused = 1;
    refused.status = 413;
    QTest::newRow("for good")
        << refused
        << "envcheck: https://example.org/reports does not take the report: HTTP 413. "
           "It is not sent again.\n";
}

// Once, and without what the address has of a password.
void tst_ReportUpload::outcomeIsTold()
{
    QFETCH(DeliveryOutcome, outcome);
    QTEST(told([&outcome](auto) { return outcome; }, Address, 2s), "line");
}

void tst_ReportUpload::waitIsTold()
{
    int calls = 0;
    const auto deliver = [&calls](std::chrono::milliseconds) {
        DeliveryOutcome outcome;
        outcome.isUnderWay = ++calls < 2;
        return outcome;
    };
    QCOMPARE(told(deliver, Address, 2s),
             QStringLiteral("Sending the report to https://example.org/reports …\n"));
    QCOMPARE(calls, 2);
}

void tst_ReportUpload::waitIsLimited()
{
    std::chrono::milliseconds sum(0);
    const auto deliver = [&sum](std::chrono::milliseconds limit) {
        sum += limit;
        DeliveryOutcome outcome;
        outcome.isUnderWay = true;
        return outcome;
    };
    const QString text = told(deliver, Address, 2s);
    QCOMPARE(sum, std::chrono::milliseconds(2s));
    QVERIFY2(text.contains(QLatin1String("no answer in time")), qPrintable(text));
    QCOMPARE(text.count(QLatin1Char('\n')), 2);
    QCOMPARE(told(deliver, Address, 0s).count(QLatin1Char('\n')), 1);
}

QTEST_GUILESS_MAIN(tst_ReportUpload)
#include "tst_ReportUpload.moc"
