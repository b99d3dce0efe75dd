// Reads an xlsx file with exceljs and prints, for its first sheet, every cell with a value as
// {row, column, text, bold, bordered} (rows and columns from 1) and the widths of the columns.
const ExcelJS = require('exceljs');
(async () => {
  const book = new ExcelJS.Workbook();
  await book.xlsx.readFile(process.argv[2]);
  const sheet = book.worksheets[0];
  const cells = [];
  sheet.eachRow({ includeEmpty: false }, (row, r) => {
    row.eachCell({ includeEmpty: false }, (cell, c) => {
      const b = cell.border || {};
      const thin = (side) => !!(side && side.style === 'thin');
      cells.push({ row: r, column: c, type: typeof cell.value, text: cell.value === null ? '' : String(cell.value),
                   bold: !!(cell.font && cell.font.bold),
                   bordered: thin(b.top) && thin(b.bottom) && thin(b.left) && thin(b.right) });
    });
  });
  const widths = [];
  for (let c = 1; c <= sheet.columnCount; c++) widths.push(sheet.getColumn(c).width || null);
  process.stdout.write(JSON.stringify({ cells, widths }));
})().catch((e) => { process.stderr.write(String(e)); process.exit(1); });
