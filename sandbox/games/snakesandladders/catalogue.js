import { seatedConfiguration } from '../common/seated-games.js';
import { Board } from './rules.js';

/** The part of the fees that is paid out as prizes. */
export const Payout = 0.9;
/** No bot ever comes to this table, so that a search can be seen to run out. */
export const NeverFills = 'snl-2-100';

const FreeTablePrize = '2';

/** Players and fee. `winnings[k]` is the prize when k + 2 players sit. */
const TableTypes = [
  [2, 0],
  [4, 0],
  [2, 5],
  [4, 10],
  [2, 25],
  [4, 50],
  [2, 100],
].map(([maxPlayer, fee], index) => {
  const prizes = [2, 3, 4].slice(0, maxPlayer - 1).map((players) => String(Math.round(fee * players * Payout)));
  return {
    tableTypeId: `snl-${maxPlayer}-${fee}`,
    amount: String(fee),
    maxPlayer,
    winnings: fee > 0 ? prizes : [FreeTablePrize],
    userCount: 30 - 4 * index,
  };
});

/** A title and its paragraphs, by language. */
export const HowToPlay = {
  en: [
    'How to play Snakes and Ladders',
    'Roll the die and move one of your three pawns that many tiles. A six rolls again, and the pawn moves the total; a third six ends your turn.',
    'The foot of a ladder takes you up, the head of a snake down. Tile 100 needs the exact number.',
    'Land on a lone pawn of another player to send it back to the start.',
    'Your score is the sum of your pawns’ tiles. When the clock runs out, the highest score wins.',
    'A skipped or missed turn costs one of your three lives.',
  ],
  hi: [
    'साँप-सीढ़ी कैसे खेलें',
    'पासा फेंकें और अपनी तीन में से एक गोटी उतने खाने आगे चलाएँ। छक्का आने पर फिर से पासा फेंकें, और गोटी कुल जोड़ जितना चलती है; तीसरे छक्के पर बारी ख़त्म हो जाती है।',
    'सीढ़ी के नीचे पहुँचकर ऊपर चढ़ें, साँप के मुँह पर नीचे फिसलें। 100 पर पहुँचने के लिए ठीक उतना ही अंक चाहिए।',
    'किसी दूसरे खिलाड़ी की अकेली गोटी पर पहुँचकर उसे शुरुआत पर वापस भेजें।',
    'आपका स्कोर आपकी गोटियों के खानों का जोड़ है। समय ख़त्म होने पर सबसे ज़्यादा स्कोर वाला जीतता है।',
    'बारी छोड़ने या चूकने पर तीन में से एक लाइफ़ जाती है।',
  ],
};

export const configuration = (origin) =>
  seatedConfiguration(origin, {
    path: 'snakesandladders',
    howToPlay: HowToPlay,
    messages: ['Hello!', 'Good luck!', 'Well played!', 'Nice climb!', 'Oh no, a snake!', 'Play fast!', 'Good game!'],
    tables: TableTypes,
    board: Board,
  });
