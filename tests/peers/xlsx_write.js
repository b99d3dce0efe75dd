// Writes an xlsx file with exceljs from a JSON description on standard input:
// [{name, rows: [[cell, …], …]}], a cell being null, a text, a number, a flag or {formula, result}.
// Also a module (sheet_peer.js): write(path, sheets).
const ExcelJS = require('exceljs');
async function write(path, sheets) {
  const book = new ExcelJS.Workbook();
  for (const s of sheets) {
    const sheet = book.addWorksheet(s.name);
    s.rows.forEach((row, r) => row.forEach((v, c) => { if (v !== null) sheet.getCell(r + 1, c + 1).value = v; }));
  }
  await book.xlsx.writeFile(path);
}
module.exports = { write };
if (require.main === module) {
  let input = '';
  process.stdin.on('data', (d) => { input += d; });
  process.stdin.on('end', async () => {
    try {
      await write(process.argv[2], JSON.parse(input));
    } catch (e) { process.stderr.write(String(e)); process.exit(1); }
  });
}
