/** In the order of the home screen. `name` is that of the game's bundle, configuration and emblem. */
export const GAMES = [
  { id: 'Ludo', name: 'ludo', title: 'Game_001', colours: ['#2F7BFF', '#14307A'], isFeatured: true },
  { id: 'Rummy', name: 'rummy', title: 'Game_007', colours: ['#2DB54B', '#0C4D26'], isFeatured: true },
  { id: 'Tresko', name: 'tresko', title: 'Game_002', colours: ['#E5394B', '#5E0F1C'] },
  { id: 'Callbreak', name: 'callbreak', title: 'Game_003', colours: ['#8F7DF0', '#33277E'] },
  { id: 'SnakesAndLadders', name: 'snakesandladders', title: 'Game_004', colours: ['#22B5C4', '#0F4450'] },
  { id: 'Jinsor', name: 'jinsor', title: 'Game_008', colours: ['#C247A8', '#3A1540'] },
  { id: 'HandCricket', name: 'handcricket', title: 'Game_009', colours: ['#4F9BF0', '#1C3670'] },
  { id: 'ZizeDureVuzavorive', name: 'megatournament', title: 'Game_006', colours: ['#F0862B', '#6E2410'] },
].map((game) => ({ ...game, emblem: game.name }));

/** Each text is a headline, a line below it and the call to action. No popup is tagged "home": it would greet every sign-in. */
export const PROMOTIONS = [
  {
    name: 'play-ludo',
    tag: 'header,home',
    link: 'osg://Ludo',
    emblem: 'ludo',
    colours: ['#8A3FFC', '#2B1380'],
    english: ['Roll. Race. Win.', 'Classic, Quick and Furious Ludo', 'Play now'],
    hindi: ['पासा फेंको, जीतो!', 'क्लासिक, क्विक और फ़्यूरियस लूडो', 'अभी खेलें'],
  },
  {
    name: 'add-cash',
    tag: 'header,referAndEarn,home',
    link: 'osg://Wallet/Deposit',
    emblem: 'coins',
    colours: ['#12A87A', '#07433F'],
    english: ['Top up in a tap', 'Get extra with a coupon', 'Add cash'],
    hindi: ['झटपट पैसे डालें', 'कूपन लगाएँ और ज़्यादा पाएँ', 'पैसे जोड़ें'],
  },
  {
    name: 'refer',
    tag: 'header,home',
    link: 'osg://ReferAndEarn',
    emblem: 'gift',
    colours: ['#F0457F', '#64124F'],
    english: ['Bring a friend', 'Earn a bonus for each one', 'Invite'],
    hindi: ['दोस्तों को बुलाएँ', 'हर दोस्त पर बोनस पाएँ', 'न्योता भेजें'],
  },
  {
    name: 'cash-tables',
    tag: 'inapp,freeGamesExpired',
    link: 'osg://Wallet/Deposit',
    emblem: 'megatournament',
    colours: ['#7040F0', '#1C0D52'],
    english: ['Keep playing', 'The cash tables are open all day', 'Add cash'],
    hindi: ['खेलते रहिए', 'कैश टेबल दिन भर खुली हैं', 'पैसे जोड़ें'],
  },
];
