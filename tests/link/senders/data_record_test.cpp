/*
 * Checks how DataRecord turns a cell into wire bytes. The four value forms are covered, as is the
 * line record, made of T, three address digits, the value, then LF and CR. The seven-character
 * relay record, which has no line end, is covered too.
 */
#include "link/senders/DataRecord.h"

#include <gtest/gtest.h>

using DataRecord::ValueForm;

TEST(DataRecord, ValueForms)
{
    struct Case {
        Cell cell;
        ValueForm form;
        const char* expected;
    };
    // ThreeDigits keeps the last three digits, so 1234 gives 234 and -5 gives 995. TwoDigits keeps
    // the last two, so 123 gives 23. PlainNumber drops leading zeros, so "007" gives 7. AsHeld
    // writes the stored text, which is empty for an empty cell.
    const Case cases[] = {
        {Cell(2), ValueForm::ThreeDigits, "002"},
        {Cell("02"), ValueForm::ThreeDigits, "002"},
        {Cell(), ValueForm::ThreeDigits, "000"},
        {Cell(999), ValueForm::ThreeDigits, "999"},
        {Cell(1234), ValueForm::ThreeDigits, "234"},
        {Cell(-5), ValueForm::ThreeDigits, "995"},
        {Cell(5), ValueForm::TwoDigits, "05"},
        {Cell(23), ValueForm::TwoDigits, "23"},
        {Cell(), ValueForm::TwoDigits, "00"},
        {Cell(123), ValueForm::TwoDigits, "23"},
        {Cell(5), ValueForm::PlainNumber, "5"},
        {Cell("007"), ValueForm::PlainNumber, "7"},
        {Cell(123), ValueForm::PlainNumber, "123"},
        {Cell(), ValueForm::PlainNumber, "0"},
        {Cell(5), ValueForm::AsHeld, "5"},
        {Cell("05"), ValueForm::AsHeld, "05"},
        {Cell(), ValueForm::AsHeld, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataRecord::value(c.cell, c.form), QByteArray(c.expected))
            << c.cell.toText() << " form " << static_cast<int>(c.form);
}

TEST(DataRecord, LineRecordEndsWithLfThenCr)
{
    // The address always takes three digits. With the default form the value takes three as well,
    // so address 7 and value 65 make T007065.
    EXPECT_EQ(DataRecord::line(7, Cell(65)), QByteArray("T007065\n\r"));
    EXPECT_EQ(DataRecord::line(999, Cell("02")), QByteArray("T999002\n\r"));
    // With AsHeld, an empty cell leaves only the address before the line end.
    EXPECT_EQ(DataRecord::line(3, Cell(), ValueForm::AsHeld), QByteArray("T003\n\r"));
    EXPECT_EQ(DataRecord::line(12, Cell(5), ValueForm::PlainNumber), QByteArray("T0125\n\r"));
}

TEST(DataRecord, RelayRecordIsSevenCharactersWithoutLineEnd)
{
    const QByteArray r = DataRecord::relay(5, Cell(42));
    ASSERT_EQ(r.size(), 7);
    EXPECT_EQ(r, QByteArray("T005042"));
    EXPECT_EQ(DataRecord::relay(162, Cell()), QByteArray("T162000"));
    // The value is the number the cell's text begins with.
    EXPECT_EQ(DataRecord::relay(0, Cell("02")), QByteArray("T000002"));
    // "7x" yields 7, while a text that starts with no digit, such as "*", yields 000.
    EXPECT_EQ(DataRecord::relay(0, Cell("7x")), QByteArray("T000007"));
    EXPECT_EQ(DataRecord::relay(0, Cell("*")), QByteArray("T000000"));
}
